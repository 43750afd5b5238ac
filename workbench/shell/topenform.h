#pragma once

#include "typeliste.h"

#include <QDialog>

class TypeListWidget;

// "Vælg filtype": the types a new document can be started from, each with a box for
// "start from its template".
class Topenform : public QDialog {
    Q_OBJECT
public:
    Topenform(QString optfil, QWidget* parent);

    bool opstart = true;
    void setRows(const QList<TemplateRow>& rows);
    void fillisteAdd(const QString& aTekst, const QString& aType, bool check);
    QList<TemplateRow> rows() const;
    // The chosen row, or nothing when no row is selected.
    std::optional<TemplateRow> selectedRow() const;
    void selectRow(int row);
    TypeListWidget* list() const { return m_list; }

    void HentOpt();
    void GemOpt() const;

signals:
    void informationRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_optfil;
    TypeListWidget* m_list;
};
