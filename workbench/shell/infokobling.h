#pragma once

#include <memory>
#include <QObject>

class InfoDel;
class TMainForm;

// The help of the workbench in the main window: the six opening operations, the
// "&Information" menu with F1 and the about window, the object-structure panel's help, and
// every window's help button with its topic.
class InfoKobling : public QObject {
    Q_OBJECT
public:
    explicit InfoKobling(TMainForm& main);
    ~InfoKobling() override;

    InfoDel& del() const { return *m_del; }

private:
    void forbindMenu();
    void forbindStrukturpanel();
    void forbindHjaelpeknapper();

    TMainForm& m_main;
    std::unique_ptr<InfoDel> m_del;
};
