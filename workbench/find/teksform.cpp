// SPDX-License-Identifier: GPL-3.0-or-later
#include "teksform.h"

#include "beskrivelsesfil.h"
#include "shared/prompter.h"
#include "shared/settingsfile.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/vinduespladsfil.h"

#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

// Qt::Window makes this a separate top-level window even though it has a parent.
TeksForm::TeksForm(Prompter& prompter, const QString& optfil, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_prompter(prompter)
    // Line 5: "1" when it was open at the end, "2" when not.
    , m_plads(new VinduespladsFil(*this, optfil,
          { [this](const SettingsFile& f) {
               if (f.text(5) == QLatin1String("1"))
                   show();
           },
              [this](SettingsFile& f) { f.add(isVisible() ? "1" : "2"); } },
          VinduespladsFil::Kind::PlaceAndSize))
{
    setObjectName(QStringLiteral("TeksForm"));
    setWindowTitle(QStringLiteral("Aktuelle element"));
    setMinimumSize(586, 298);
    byg();
    setGeometry(200, 150, 600, 460); // before it has a file
    // This runs after byg() and the default geometry. A stored place therefore comes after the
    // default, and a load that calls show() finds the memos and tool bar already built.
    m_plads->load();
    // With no file names yet, every save action starts disabled.
    opdaterHandlinger();
}

void TeksForm::byg()
{
    m_bar = new QToolBar(this);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_bar->setIconSize(QSize(18, 18));
    QAction* info = m_bar->addAction(themedIcon("help-contents"), QStringLiteral("Information"));
    info->setToolTip(QStringLiteral("Information om beskrivelsesboksen"));
    // programInfo may be left unset, and calling an empty std::function throws
    // std::bad_function_call, so it is checked first.
    connect(info, &QAction::triggered, this, [this] {
        if (programInfo)
            programInfo(QStringLiteral("Beskrivelse"));
    });
    m_agem = m_bar->addAction(themedIcon("document-save-all"), QStringLiteral("Gem"));
    m_agem->setObjectName(QStringLiteral("Agem"));
    m_agem->setToolTip(QStringLiteral("Gem både udskrift og beskrivelse"));
    m_agemUds = m_bar->addAction(themedIcon("document-save"), QStringLiteral("Gem udskrift"));
    m_agemUds->setObjectName(QStringLiteral("AgemUds"));
    m_agemUds->setToolTip(QStringLiteral("Gem udskriften"));
    m_agemEks = m_bar->addAction(themedIcon("document-save"), QStringLiteral("Gem beskrivelse"));
    m_agemEks->setObjectName(QStringLiteral("AgemEks"));
    m_agemEks->setToolTip(QStringLiteral("Gem beskrivelsen"));
    // When a save slot runs from the tool bar, the bool it returns is dropped.
    connect(m_agem, &QAction::triggered, this, &TeksForm::gemBegge);
    connect(m_agemUds, &QAction::triggered, this, &TeksForm::gemUdskrift);
    connect(m_agemEks, &QAction::triggered, this, &TeksForm::gemBeskrivelse);

    auto memo = [this](const char* navn) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QString::fromLatin1(navn));
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The examples line up in columns.
        m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // Every change of a memo's modified flag re-enables or disables the save actions. That
        // includes typing, an undo back to the saved text and saet().
        connect(m, &QPlainTextEdit::modificationChanged, this, &TeksForm::opdaterHandlinger);
        return m;
    };
    m_udsMemo = memo("udsMemo");
    m_eksMemo = memo("eksMemo");
    auto omraade = [this](const QString& overskrift, QPlainTextEdit* m) {
        auto* w = new QWidget(this);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 4, 0, 0);
        auto* label = new QLabel(overskrift, w);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        l->addWidget(label);
        l->addWidget(m, 1);
        return w;
    };
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(omraade(QStringLiteral("Udskrift"), m_udsMemo));
    split->addWidget(omraade(QStringLiteral("Beskrivelse og eksempler"), m_eksMemo));
    // The description area gets twice the printout's share of any extra height.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    auto* hele = new QVBoxLayout(this);
    hele->setContentsMargins(6, 0, 6, 6);
    hele->addWidget(m_bar);
    hele->addWidget(split, 1);
}

void TeksForm::setUdskrivHandling(QAction* udskriv)
{
    // A null action adds nothing, not even the separator.
    if (!udskriv)
        return;
    m_bar->addSeparator();
    m_bar->addAction(udskriv);
}

// Only the three save actions are searched. Any other name, including the Information action's,
// gives nullptr.
QAction* TeksForm::action(const QString& objectName) const
{
    for (QAction* a : { m_agem, m_agemUds, m_agemEks }) {
        if (a->objectName() == objectName)
            return a;
    }
    return nullptr;
}

void TeksForm::saet(QPlainTextEdit* memo, const QString& tekst)
{
    memo->setPlainText(tekst);
    // The flag is cleared after the text is set, so text the program loads or empties never counts
    // as an unsaved edit. The save actions stay off until the user types.
    memo->document()->setModified(false);
}

bool TeksForm::laes(QPlainTextEdit* memo, const QString& sti, TextEncoding& kodning)
{
    // An empty or missing path is not an error. The memo and the encoding are left as they are,
    // and true lets the caller keep the name; setFileVar then empties the memo because the name is
    // not a file.
    if (sti.isEmpty() || !QFileInfo(sti).isFile())
        return true;
    const Result<Beskrivelsesfil::Memotekst> r = Beskrivelsesfil::hent(sti);
    if (!r) {
        // Left as it was, the memo would show the element before this one, and "Gem" would
        // write that text over this element's file.
        saet(memo, {});
        // The memo stays disabled until the next visElement, which enables both memos before
        // reading.
        memo->setEnabled(false);
        m_prompter.information(r.error()
            + QStringLiteral("\nTeksten vises ikke og kan ikke gemmes, før filen kan læses."));
        return false;
    }
    saet(memo, r->tekst);
    // The file's own encoding is kept so that gem() writes the text back in it.
    kodning = r->kodning;
    return true;
}

void TeksForm::setFileVar(const QString& fName1, const QString& fName2)
{
    // The first name belongs to the description memo, the second to the printout memo. An empty
    // name also fails isFile(), so passing an empty name both empties the memo and keeps its save
    // action off.
    m_eksName = fName1;
    m_udsName = fName2;
    if (!QFileInfo(m_eksName).isFile())
        saet(m_eksMemo, {});
    if (!QFileInfo(m_udsName).isFile())
        saet(m_udsMemo, {});
    opdaterHandlinger();
}

void TeksForm::rydOgDeaktiver()
{
    // The names are kept, but both memos are empty, unmodified and disabled. No save action can be
    // enabled until visElement runs.
    saet(m_eksMemo, {});
    saet(m_udsMemo, {});
    m_eksMemo->setEnabled(false);
    m_udsMemo->setEnabled(false);
    opdaterHandlinger();
}

void TeksForm::visElement(
    const QString& nodeTekst, const QString& eksFilename, const QString& udFileName, bool rydFoerst)
{
    // Both memos are enabled first because an earlier failed read or rydOgDeaktiver may have left
    // them disabled. laes() disables a memo again if its file cannot be read.
    m_eksMemo->setEnabled(true);
    m_udsMemo->setEnabled(true);
    if (rydFoerst) {
        saet(m_eksMemo, {});
        saet(m_udsMemo, {});
    }
    // A file that cannot be read leaves its memo without a name, so nothing is saved to it.
    const bool eksLaest = laes(m_eksMemo, eksFilename, m_eksKodning);
    const bool udsLaest = laes(m_udsMemo, udFileName, m_udsKodning);
    setWindowTitle(QStringLiteral("Aktuelle element: ") + nodeTekst);
    // Example: the description reads but the printout file fails. setFileVar(eksFilename, "")
    // empties the printout memo and leaves it without a name, so gemUdskrift() returns false
    // without writing.
    setFileVar(eksLaest ? eksFilename : QString(), udsLaest ? udFileName : QString());
}

bool TeksForm::gem(QPlainTextEdit* memo, const QString& sti, TextEncoding kodning)
{
    const Status s = Beskrivelsesfil::gem(sti, memo->toPlainText(), kodning);
    if (!s) {
        // The edit stays in the memo, still marked modified, for another try.
        m_prompter.information(s.error());
        return false;
    }
    // Clearing the flag emits modificationChanged, so opdaterHandlinger() turns off the saved
    // memo's action.
    memo->document()->setModified(false);
    return true;
}

bool TeksForm::gemBeskrivelse()
{
    // False covers three cases alike: no file, no unsaved edit, or a failed write that gem() has
    // already reported.
    if (m_eksName.isEmpty() || !m_eksMemo->document()->isModified())
        return false;
    return gem(m_eksMemo, m_eksName, m_eksKodning);
}

bool TeksForm::gemUdskrift()
{
    if (m_udsName.isEmpty() || !m_udsMemo->document()->isModified())
        return false;
    return gem(m_udsMemo, m_udsName, m_udsKodning);
}

bool TeksForm::gemBegge()
{
    // The && stops after the description, so if the description is not written the printout is not
    // tried. From the tool bar both are tried, since Agem is enabled only when both memos are
    // modified.
    return gemBeskrivelse() && gemUdskrift();
}

void TeksForm::opdaterHandlinger()
{
    const bool eks = !m_eksName.isEmpty() && m_eksMemo->document()->isModified();
    const bool uds = !m_udsName.isEmpty() && m_udsMemo->document()->isModified();
    m_agemEks->setEnabled(eks);
    m_agemUds->setEnabled(uds);
    // Gem needs both memos to have a file and an unsaved edit. When only one is edited, its own
    // action saves it.
    m_agem->setEnabled(eks && uds);
}
