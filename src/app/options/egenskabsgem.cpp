// What the options box's buttons do: opening it from the settings, each
// page's "Gem", the extension list and the style.
#include "core/model/mainoptions.h"
#include "app/options/egenskabsform.h"
#include "app/options/egenskabshost.h"
#include "platform/fileassoc.h"
#include "ui/questions.h"
#include "ui/styles.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace taglund {

namespace {
// Indexes into m_gem, which holds one "Gem" button per page; showEvent and each gem method index
// with these values, so their order has to follow the order of the buttons in m_gem.
enum Page { Placeringer, VisElementer, Andre, Filtyper, Design };
}

void TEgenskabsform::vis()
{
    TMainOptions &o = m_host.egenskaber();
    // The widgets are set from the stored settings between raising and lowering m_loading, and the
    // flag is down again before show() is called.
    m_loading = true;
    // The embed box is read from the file box's own setting through the host, not from
    // TMainOptions like the fields below it.
    m_indlejr->setChecked(m_host.filboksIndlejret());
    (o.filboksPlacering ? m_filboksHoejre : m_filboksVenstre)->setChecked(true);
    (o.htmlboksPlacering ? m_htmlHoejre : m_htmlVenstre)->setChecked(true);
    m_ftp->setChecked(o.visFtpFunktioner);
    m_autoSeneste->setChecked(o.autoSenesteFM);
    m_autoFold->setChecked(m_host.structureAutoFold());
    m_genaabn->setChecked(o.openDokumenter);
    // m_vis is a working copy of the shown-elements settings; box j is ticked from
    // TVisElementer::Boks(j), so m_visBoxes must be in the same order as that enumeration.
    m_vis = TVisElementer::fromOptions(o);
    for (int j = 0; j < int(m_visBoxes.size()); ++j)
        m_visBoxes[size_t(j)]->setChecked(m_vis.ticked(TVisElementer::Boks(j)));
    m_alwaysDS->setChecked(o.AlwaysDS);
    // The stored design name is resolved first, and the row whose UserRole data equals it becomes
    // current; when no row matches, the current row stays as it was.
    const QString current = ui::resolveStyleName(o.designName);
    for (int i = 0; i < m_styles->count(); ++i)
        if (m_styles->item(i)->data(Qt::UserRole).toString() == current)
            m_styles->setCurrentRow(i);
    m_loading = false;
    // Calling raise and activateWindow after show also brings a box that is already open to the
    // front.
    show();
    raise();
    activateWindow();
}

void TEgenskabsform::showEvent(QShowEvent *e)
{
    // vis fills the widgets before show() triggers this, so every showing starts with the first
    // three pages' "Gem" buttons disabled; the Filtyper and Design buttons are not touched here.
    for (int page : {Placeringer, VisElementer, Andre})
        m_gem[size_t(page)]->setEnabled(false);
    QDialog::showEvent(e);
}

void TEgenskabsform::gemPlaceringer()
{
    TMainOptions &o = m_host.egenskaber();
    // The radio choice is stored as 1 for right and 0 for left.
    o.filboksPlacering = m_filboksHoejre->isChecked() ? 1 : 0;
    o.htmlboksPlacering = m_htmlHoejre->isChecked() ? 1 : 0;
    // placeFilboks docks an embedded file box at the side in filboksPlacering, so that field has
    // to be stored first.
    m_host.placeFilboks(m_indlejr->isChecked());
    m_host.placeHtmlPanel(o.htmlboksPlacering != 0);
    m_gem[Placeringer]->setEnabled(false);
}

void TEgenskabsform::gemVisElementer()
{
    // The working copy is written back into the live settings before applyShownElements shows
    // panels and bars from them.
    m_vis.toOptions(m_host.egenskaber());
    m_host.applyShownElements();
    m_gem[VisElementer]->setEnabled(false);
}

void TEgenskabsform::gemAndre()
{
    TMainOptions &o = m_host.egenskaber();
    o.autoSenesteFM = m_autoSeneste->isChecked();
    o.openDokumenter = m_genaabn->isChecked();
    // Without reopening, the list of the last exit has no use left.
    if (!o.openDokumenter && QFile::exists(m_host.dokumentFil()))
        QFile::remove(m_host.dokumentFil());
    m_host.setStructureAutoFold(m_autoFold->isChecked());
    o.visFtpFunktioner = m_ftp->isChecked();
    // visFtpFunktioner has just changed, so the shown elements are applied again to show or hide
    // the FTP bars.
    m_host.applyShownElements();
    m_gem[Andre]->setEnabled(false);
}

void TEgenskabsform::gemFiltyper()
{
    m_host.egenskaber().AlwaysDS = m_alwaysDS->isChecked();
    m_gem[Filtyper]->setEnabled(false);
}

void TEgenskabsform::testOgGem()
{
    QListWidgetItem *item = m_styles->currentItem();
    // With no style row current, nothing happens.
    if (!item)
        return;
    ui::chooseStyle(item->data(Qt::UserRole).toString(), m_host.egenskaber().designName, m_host.documentOpen(),
                    this);
}

void TEgenskabsform::fillFiltyper()
{
    // The current row's position is kept across clear() and made current again after the refill;
    // clearSelection then leaves that row current but unselected, and setRegistration reads this
    // as "no row marked".
    const int current = m_liste->indexOfTopLevelItem(m_liste->currentItem());
    m_liste->clear();
    for (const TFiltypeRaekke &r : m_filtyper.rows())
        new QTreeWidgetItem(m_liste, {r.ext, r.registered ? QStringLiteral("Ja") : QStringLiteral("Nej")});
    if (current >= 0 && current < m_liste->topLevelItemCount())
        m_liste->setCurrentItem(m_liste->topLevelItem(current));
    m_liste->clearSelection();
}

void TEgenskabsform::saveFiltyper()
{
    QString error;
    if (!m_filtyper.save(m_host.filtypeFil(), &error))
        ui::showError(this, QStringLiteral("Filen \"%1\" kan ikke gemmes.\r%2").arg(m_host.filtypeFil(), error));
}

void TEgenskabsform::filtypeClicked()
{
    const int row = m_liste->indexOfTopLevelItem(m_liste->currentItem());
    // The row is -1 when nothing is current, and it is ignored then; a row past the list is
    // ignored too.
    if (row < 0 || row >= m_filtyper.rows().size())
        return;
    m_registrerEdit->clear();
    m_fjernEdit->clear();
    const TFiltypeRaekke &r = m_filtyper.rows()[row];
    (r.registered ? m_fjernEdit : m_registrerEdit)->setText(r.ext);
}

void TEgenskabsform::indfoer()
{
    // A non-empty message means the text was refused, so nothing is saved and the field keeps what
    // was typed.
    const QString message = m_filtyper.indfoer(m_nyType->text());
    if (!message.isEmpty()) {
        ui::showInfo(this, message);
        return;
    }
    saveFiltyper();
    fillFiltyper();
    m_nyType->clear();
}

// The field names the extension the desktop is told about; the row marked
// is the selected one, which may hold another text than the field when the
// field was edited after the click. A write the desktop refused is said,
// and the row keeps its mark.
void TEgenskabsform::setRegistration(bool on)
{
    QTreeWidgetItem *item = m_liste->currentItem();
    // After fillFiltyper no row is selected, so row stays -1 until the user clicks a row again.
    // The desktop is then still told, but no list row is marked.
    const int row = item && item->isSelected() ? m_liste->indexOfTopLevelItem(item) : -1;
    QLineEdit *field = on ? m_registrerEdit : m_fjernEdit;
    const QString ext = field->text();
    FileAssociations &desktop = FileAssociations::instance();
    if (!(on ? desktop.registerType(ext, m_host.programFolder()) : desktop.unregisterType(ext))) {
        ui::showError(this, on ? TFiltypeListe::IkkeRegistreret : TFiltypeListe::IkkeFjernet);
        return;
    }
    if (row >= 0 && row < m_filtyper.rows().size())
        m_filtyper.setRegistered(row, on);
    field->clear();
    saveFiltyper();
    fillFiltyper();
    ui::showInfo(this, on ? TFiltypeListe::Registreret : TFiltypeListe::Fjernet);
}

void TEgenskabsform::sletValgte()
{
    // sletValgte may get -1 when no row is current. The list is saved and refilled even when a
    // message came back.
    const QString message = m_filtyper.sletValgte(m_liste->indexOfTopLevelItem(m_liste->currentItem()));
    if (!message.isEmpty())
        ui::showInfo(this, message);
    saveFiltyper();
    fillFiltyper();
    m_registrerEdit->clear();
    m_fjernEdit->clear();
}

} // namespace taglund
