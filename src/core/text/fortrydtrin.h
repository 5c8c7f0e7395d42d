#pragma once
#include "core/text/doctext.h"

namespace taglund {

// One command's write as one undo step: every change made through the
// document's text operations while the guard lives is undone by one Ctrl+Z.
// Guards nest; the outermost one closes the step.
class TFortrydTrin {
public:
    explicit TFortrydTrin(TDocText &text) : m_text(&text) { m_text->beginStep(); }
    explicit TFortrydTrin(TDocText *text) : m_text(text)
    {
        if (m_text)
            m_text->beginStep();
    }
    ~TFortrydTrin()
    {
        if (m_text)
            m_text->endStep();
    }
    TFortrydTrin(const TFortrydTrin &) = delete;
    TFortrydTrin &operator=(const TFortrydTrin &) = delete;

private:
    TDocText *m_text;
};

} // namespace taglund
