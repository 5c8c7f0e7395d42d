#pragma once
// The one switch of the whole suite that lets golden comparisons write their
// expected files from what the code does, for a person to review before
// committing: TAGLUND_REGEN_GOLDEN=1. Any other value ("0", "", "yes") and
// the names older helpers read compare as usual; CI refuses to run with it.
#include <QByteArray>
#include <QtGlobal>

namespace taglund::test {

inline constexpr const char *kGoldenSwitch = "TAGLUND_REGEN_GOLDEN";

inline bool regenerateGoldens()
{
    return qgetenv(kGoldenSwitch) == QByteArrayLiteral("1");
}

} // namespace taglund::test
