// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "infohistorik.h"
#include "infooptions.h"
#include "infostrukturer.h"
#include "sidevisning.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolButton;
class StrukturModel;
class TStruktur;
class Turlform;

// "Strukturer": the information viewer. A structure's topic tree on the left, its pages on
// the right, with the history and the address field above them. The window is made when
// help is first asked for; its page view when it is first shown.
class Tinfoform : public QWidget {
    Q_OBJECT
public:
    struct Indstillinger {
        QString strukturdir; // the registration folder (strukturobjekter/Struktur)
        QString optdir; // where "information.txt" and "urlboks.txt" live
        SidevisningFabrik fabrik; // the page view; the browser engine when empty
        std::function<void(const QString& fil)> aabnDokument; // "Rediger aktuelle hjemmeside"
        std::function<void(const QUrl& adresse)> eksternAdresse; // the user's browser
    };
    explicit Tinfoform(Indstillinger indstillinger, QWidget* parent = nullptr);
    ~Tinfoform() override;

    // The six opening operations share this: the structure by its operation's name
    // ("VbsInfo"), then the topic.
    void aabnInfo(const QString& operation, const QString& emne);

    void LoadStruktur();
    bool goToInfo(const QString& openNodetekst);
    void soegNode(const QString& tekst);
    void hentOpt();
    Status gemOpt();

    QString strukturnavn() const { return m_strukturnavn; }
    QString hjemmeside() const { return m_hjemmeside; }
    const InfoHistorik& historik() const { return m_historik; }
    StrukturModel* model() const { return m_model; }
    TStruktur* trae() const { return m_trae; }
    Turlform* urlform() const { return m_urlform; }
    Sidevisning* sidevisning() const { return m_visning; }
    QAction* action(const QString& name) const;
    QString infobar() const;
    bool vistEngang() const { return !m_opstart; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* bygVenstre();
    QHBoxLayout* bygStrukturKnapper(QWidget* panel);
    QHBoxLayout* bygSoeg(QWidget* panel);
    QWidget* bygHoejre();
    QMenu* bygStrukturMenu();
    QAction* nyAction(const char* navn, const char* hint, const char* ikon);
    void forbindHandlinger();
    void visSide(); // the selected node's page
    void naviger(const QString& maal);
    void sideIndlaest(const QUrl& sted, bool ok);
    void opdaterTitel();
    // The shown page's own title (when `egen`), else its node's or its file's name.
    QString sidetitel(const QUrl& sted, bool egen) const;
    void skridt(InfoHistorik::Skridt skridt);
    void aabnFraListe(int index);
    void adresseGaa();
    void redigerSide();
    void opdaterHandlinger();
    Sidevisning* visning();

    Indstillinger m_ind;
    QString m_strukturnavn;
    QString m_newNavn;
    QString m_hjemmeside;
    QString m_sidetitel;
    InfoStrukturer::Filer m_filer;
    InfoHistorik m_historik;
    InfoOptions m_opt;
    bool m_opstart = true;

    StrukturModel* m_model;
    TStruktur* m_trae = nullptr;
    QSplitter* m_splitter = nullptr;
    QLineEdit* m_sEdit = nullptr;
    QLineEdit* m_edit = nullptr;
    QWidget* m_sideHolder = nullptr;
    QPointer<Sidevisning> m_visning;
    QStatusBar* m_infobar = nullptr;
    Turlform* m_urlform = nullptr;
};
