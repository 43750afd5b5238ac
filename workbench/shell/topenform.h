// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typeliste.h"

#include <QDialog>

class TypeListWidget;
class SettingsFile;
class VinduespladsFil;

// "Vælg filtype": the types a new document can be started from, each with a box for
// "start from its template".
class Topenform : public QDialog {
    Q_OBJECT
public:
    Topenform(QString optfil, QWidget* parent);

    void setRows(const QList<TemplateRow>& rows);
    void fillisteAdd(const QString& aTekst, const QString& aType, bool check);
    QList<TemplateRow> rows() const;
    // The chosen row, or nothing when no row is selected.
    std::optional<TemplateRow> selectedRow() const;
    void selectRow(int row);
    TypeListWidget* list() const { return m_list; }

    // Its place, read when it is first shown and kept in its settings file.
    const VinduespladsFil& plads() const { return *m_plads; }

signals:
    void informationRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readChecks(const SettingsFile& f);
    void writeChecks(SettingsFile& f) const;

    VinduespladsFil* m_plads;
    TypeListWidget* m_list;
};
