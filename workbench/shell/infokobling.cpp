/*
 * Connects one help viewer, an InfoDel owned here, to the main form. The constructor fills its
 * context from the main form's paths and callbacks, creates it, and then wires the Information
 * menu, the object-structure panel's two actions and several windows' help buttons to open topics
 * in it; each wiring step captures the raw InfoDel pointer, so the viewer must exist first. Every
 * connection has this object as its context and ends with it, and the main form, as parent,
 * outlives it. The information settings are saved only while the viewer is shown.
 */
#include "infokobling.h"

#include "filetypes.h"
#include "mainactions.h"
#include "mainscripthelp.h"
#include "runactions.h"
#include "tkommandoform.h"
#include "tmainform.h"
#include "topenform.h"
#include "ttypeform.h"
#include "workbench/info/infodel.h"
#include "workbench/runner/scriptrunner.h"
#include "workbench/scripthelp/tstrukturform.h"
#include "workbench/scripthelp/tstrukturpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QUrl>

InfoKobling::InfoKobling(TMainForm& main)
    : QObject(&main)
    , m_main(main)
{
    InfoDel::Kontekst k;
    k.hovedvindue = &main;
    k.strukturdir = main.stier.strukturdir;
    k.optdir = main.stier.optdir;
    // Documents opened from help pages become windows of the main form.
    k.aabnDokument = [&main](const QString& fil) { main.openWin(fil); };
    // Web links from a help page go to the user's own browser.
    k.eksternAdresse = [&main](const QUrl& adresse) {
        main.runActions().runner().openAddress(adresse.toString(), false);
    };
    m_del = std::make_unique<InfoDel>(std::move(k));
    forbindMenu();
    forbindStrukturpanel();
    forbindHjaelpeknapper();
    InfoDel* del = m_del.get();
    main.settingsWindows().add(
        QStringLiteral("information"), SettingsWindows::When::IfShown,
        [del] { return del->vist(); }, [del] { del->gemOpt(); });
}

InfoKobling::~InfoKobling() = default;

// Each row pairs an action with the InfoDel member to call and its topic; enabling the action here
// lifts the disabled state MainActions gives it as pending, as it does for the two about actions
// below.
void InfoKobling::forbindMenu()
{
    InfoDel* del = m_del.get();
    const struct {
        const char* action;
        void (InfoDel::*aabn)(const QString&);
        const char* emne;
    } menu[] = {
        { "AInformation", &InfoDel::ProgramInfo, "Information" },
        { "AGenveje", &InfoDel::ProgramInfo, "Genvejstaster" },
        { "AScriptInfo", &InfoDel::VbsInfo, "Information" },
        { "AProgInfo", &InfoDel::ProgramInfo, "Programmer" },
    };
    for (const auto& m : menu) {
        QAction* a = m_main.actions().get(QString::fromLatin1(m.action));
        a->setEnabled(true);
        const QString emne = QString::fromUtf8(m.emne);
        const auto aabn = m.aabn;
        // The topic and member pointer are copied into the lambda, since the table lives only
        // during this call.
        connect(a, &QAction::triggered, this, [del, aabn, emne] { (del->*aabn)(emne); });
    }
    for (const char* navn : { "AVersion", "AOm" }) {
        QAction* a = m_main.actions().get(QString::fromLatin1(navn));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [del] { del->visOm(); });
    }
}

void InfoKobling::forbindStrukturpanel()
{
    TStrukturpanel* panel = m_main.scriptHelp()->panel();
    InfoDel* del = m_del.get();
    panel->setInformationsAabner(del);
    // Both panel actions are found by object name and skipped when absent.
    if (auto* info = panel->findChild<QAction*>(QStringLiteral("MstrukturInformation"))) {
        info->setEnabled(true);
        connect(info, &QAction::triggered, this,
            [del] { del->ProgramInfo(QStringLiteral("Objektstrukturen")); });
    }
    // The object-structure program is a sibling that may not be installed; a missing one
    // is not reported.
    if (auto* program = panel->findChild<QAction*>(QStringLiteral("MstrukturObjekter"))) {
        program->setEnabled(true);
        connect(program, &QAction::triggered, this, [this] {
            m_main.runActions().runner().openProgramQuietly(QStringLiteral("Emnekort.exe"));
        });
    }
}

// slaaTil looks up a window's button by object name, enables it and returns it; a null window or a
// missing button gives nullptr.
void InfoKobling::forbindHjaelpeknapper()
{
    InfoDel* del = m_del.get();
    const auto aabn = [del](const QString& emne) { del->ProgramInfo(emne); };
    const auto slaaTil = [](QWidget* vindue, const char* knap) {
        auto* b = vindue ? vindue->findChild<QAbstractButton*>(QString::fromLatin1(knap)) : nullptr;
        if (b)
            b->setEnabled(true);
        return b;
    };
    // Windows that ask for their topic themselves.
    Tkommandoform* kommando = m_main.runActions().kommandoform();
    Topenform* open = m_main.fileTypes().openform();
    Ttypeform* typer = m_main.fileTypes().typeform();
    slaaTil(kommando, "spmKnap");
    slaaTil(open, "Button1");
    slaaTil(typer, "Button1");
    // These three windows send the topic themselves with informationRequested.
    connect(kommando, &Tkommandoform::informationRequested, this, aabn);
    connect(open, &Topenform::informationRequested, this, aabn);
    connect(typer, &Ttypeform::informationRequested, this, aabn);

    // Windows whose help button has no signal of its own: the button, with the topic of the
    // program's guide.
    const struct {
        QWidget* vindue;
        const char* knap;
        const char* emne;
    } knapper[] = {
        { m_main.mappeform(), "infoSpeedButton", "Bestem mapper" },
        { m_main.scriptHelp()->strukturform(), "SpeedButton8", "Strukturboksen" },
    };
    // Only a button that was found is connected, each with its fixed topic.
    for (const auto& k : knapper) {
        if (QAbstractButton* knap = slaaTil(k.vindue, k.knap)) {
            const QString emne = QString::fromUtf8(k.emne);
            connect(knap, &QAbstractButton::clicked, this, [del, emne] { del->ProgramInfo(emne); });
        }
    }
}
