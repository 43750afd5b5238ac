// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>

// The record every entry of the file list carries.
struct StrukturRec {
    QString mappe; // a folder's full path; for a file the folder that holds it
    QString filnavn; // a file's full path; empty for a folder
    int ID = 0; // 0 folder, 1 file: even is a folder
    bool isFolder() const { return ID % 2 == 0; }
};

struct FileListItem {
    QString text;
    int picture = 0;
    StrukturRec rec;
};

// The file list: one level of entries, folders before files, each in the order the file
// system gave them. The text is editable; an edit asks for a rename instead of changing
// the text, and the owner puts the name that resulted back with setText.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PictureRole = Qt::UserRole + 1, MappeRole, FilnavnRole, IdRole };

    using QAbstractListModel::QAbstractListModel;

    // Lists a folder's visible entries (names starting with "." are hidden); nothing when
    // the folder cannot be read. A failure part-way keeps what was read.
    static QList<FileListItem> scan(const QString& folder);

    void setItems(QList<FileListItem> items);
    const FileListItem& item(int row) const { return m_items.at(row); }
    StrukturRec& record(int row) { return m_items[row].rec; }
    void setText(int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // The user finished editing an item's text.
    void renameRequested(int row, const QString& oldName, const QString& newName);

private:
    QList<FileListItem> m_items;
};
