#pragma once
#include "generators/kodelinjer.h"

#include <QString>
#include <QStringList>

namespace taglund {

// The three elements the media box writes; their order is the box's.
enum class TMedieElement { Audio = 0, Video = 1, Img = 2 };

// One element's column of the media box as the writer reads it.
struct TMedieKolonne {
    QString fil;                 // the file field as shown
    QString valgtSti;            // full path of a file picked in the dialog; empty once the field is typed in
    QString bredde = QStringLiteral("0");
    QString hoejde = QStringLiteral("0");
    bool src = true;
    bool controls = true;
    bool autoplay = false;
    bool loop = false;
    bool muted = false;
    bool preload = false;
    QString preloadVaerdi = QStringLiteral("auto");
    bool width = false;
    bool height = false;
    bool poster = false;         // video only
    QString posterFil;
    QString posterValgtSti;
    bool alt = true;             // img only
    bool title = true;           // img only
};

struct TMedieValg {
    TMedieElement element = TMedieElement::Audio;
    QStringList omgivende;       // ticked wrappers, in any order
    TMedieKolonne audio;
    TMedieKolonne video;
    TMedieKolonne img;
};

// The wrappers the box offers, in the order their start tags are written.
const QStringList &medieOmgivende();
// The values of the preload list "Værdier".
const QStringList &mediePreloadVaerdier();

// A size field as read: digits only, at most kMaxStoerrelseCifre of them,
// "0" when none is left.
constexpr int kMaxStoerrelseCifre = 5;
QString medieStoerrelse(const QString &typed);

// A file path made into a URL path: blank, "#", "%", "?" and '"' are
// percent-encoded; everything else is kept.
QString medieUrlSti(const QString &path);

// The audio source's type by the file's extension; the extension counts
// only when the file exists. A picked file (`valgtSti`) is looked up where
// it was picked; a typed absolute name as it is; a typed bare or relative
// name beside the active document (`grundmappe`, empty for an unsaved one,
// where nothing is found).
QString medieLydType(const TMedieKolonne &k, const QString &grundmappe);

// The three or five lines "Udskriv" writes, each replacing the caret's line
// and ending with a line break.
TKodeLinjer medieLinjer(const TMedieValg &v, const QString &grundmappe);

// The settings file "multimedie.txt": the box's top and left, then the
// audio and video width and height fields.
struct TMedieIndstillinger {
    int top = 8;
    int left = 8;
    int audioBredde = 0;
    int audioHoejde = 0;
    int videoBredde = 0;
    int videoHoejde = 0;
};
TMedieIndstillinger laesMedieIndstillinger(const QString &path);
bool gemMedieIndstillinger(const QString &path, const TMedieIndstillinger &s, QString *error = nullptr);

} // namespace taglund
