/*
 * Turns a numeric error code into a Danish explanation and shows it as an error message titled
 * "Fejlinformation". Codes without a case, such as 1 or -1, get the generic unknown-error text.
 */
#include "ui/errorinfo.h"

#include "ui/questions.h"

namespace taglund::ui {

QString errorInfoText(int code)
{
    // Each case returns a fixed text. For example, errorInfoText(5) gives the access-denied
    // sentence, while 4 falls through to the default.
    switch (code) {
    case 0:
        return QStringLiteral("Operationssystemet er løbet tør for hukommelse eller resourcer.");
    case 2:
        return QStringLiteral("Den specificerede fil blev ikke fundet.");
    case 3:
        return QStringLiteral("Stien blev ikke fundet.");
    case 5:
        return QStringLiteral("Operationssystemet forbød adgang til filen.");
    case 8:
        return QStringLiteral("Der var ikke hukommelse nok til at fuldføre operationen.");
    case 11:
        return QStringLiteral("Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).");
    case 26:
        return QStringLiteral("Der opstod en \"sharing violation\".");
    case 27:
        return QStringLiteral("Filnavnsassociatonen er ukomplet eller invalid");
    case 28:
        return QStringLiteral("\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".");
    case 29:
        return QStringLiteral("\"DDE transaction\" mislykkedes.");
    case 30:
        // The "\r" is a line break: showError's message path turns a lone "\r" into "\n" before
        // display, so this text shows on two lines.
        return QStringLiteral("Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke fuldføres\r"
                              "fordi andre \"DDE transactions\" skulle udføres.");
    case 31:
        return QStringLiteral("Der er ikke associeret noget program med givne filefternavn.");
    case 32:
        return QStringLiteral("Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.");
    default:
        return QStringLiteral("Meningsløs operation eller ukendt fejl.");
    }
}

void ErrorInfo(int code, QWidget *parent)
{
    showError(parent, errorInfoText(code), QStringLiteral("Fejlinformation"));
}

} // namespace taglund::ui
