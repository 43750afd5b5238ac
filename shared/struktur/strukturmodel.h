// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/textfile.h"
#include "strukturnode.h"

#include <functional>
#include <QAbstractItemModel>
#include <QString>

// A structure of captioned nodes with their data strings, read from and written to the
// structure file and the data file, with the node operations of both programs. It runs
// without any GUI: a view forwards the node under the pointer to MusDown/MusUp and reads
// the drag state for its cursor.
//
// Changes are announced row by row (insert, remove, move, a layout change for sorting),
// so a view keeps its selection and open branches; only a load replaces the whole tree.
class StrukturModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Roles { DataStringRole = Qt::UserRole + 1, ImageIndexRole };
    // What SletNode does with the files of the node it removes, before removing it. The
    // builder's tree touches no file and has none.
    using SletFiler = std::function<void(const StrukturModel& model, const StrukturNode& node)>;

    explicit StrukturModel(QObject* parent = nullptr);
    ~StrukturModel() override;

    void setSletFiler(SletFiler action) { m_sletFiler = std::move(action); }
    // Ravnpen's: the HTML pages of the node and of its direct children go to the recycle
    // bin; deeper pages stay.
    static SletFiler htmlTilPapirkurv();

    // Paths and switches.
    QString Strukturfile() const { return m_strukturfile; }
    void setStrukturfile(const QString& v);
    QString Datafile() const { return m_datafile; }
    void setDatafile(const QString& v) { m_datafile = v; }
    QString Infomappe() const { return m_infomappe; }
    void setInfomappe(const QString& v) { m_infomappe = v; }
    QString Billedmappe() const { return m_billedmappe; }
    void setBilledmappe(const QString& v) { m_billedmappe = v; }
    QString Htmlmappe() const { return m_htmlmappe; }
    void setHtmlmappe(const QString& v) { m_htmlmappe = v; }
    bool DataOn() const { return m_dataOn; }
    void setDataOn(bool v) { m_dataOn = v; }
    bool Modified() const { return m_modified; }
    void setModified(bool v);
    TNodeAttachMode Flytmode() const { return m_flytmode; }
    void setFlytmode(TNodeAttachMode v) { m_flytmode = v; }
    TextEncoding encoding() const { return m_encoding; }

    // Files. False without an error: nothing to do (no path, no file); an error: a Danish
    // or the load's message; the nodes read before it stay.
    Result<bool> GemStruktur();
    Result<bool> HentStruktur();
    // After a load that stopped at an error the tree holds only part of the files, and
    // saving it would overwrite what was not read. Saving is refused until the user agrees
    // (allowOverwrite) or the tree gets another structure file.
    bool partlyLoaded() const { return m_partlyLoaded; }
    // The tree as it stands, written to the given files (GemStruktur writes the model's own);
    // paths and modified mark are left alone, so it also makes a copy of unsaved changes.
    Status GemKopi(const QString& strukturfil, const QString& datafil) const;
    void allowOverwrite() { m_partlyLoaded = false; }

    // Node operations.
    void NyNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem);
    void RedigerNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem);
    void SletNode();
    QString SelectedData() const;
    QString InfoFilnavn(const QString& Filefternavn) const;
    int getTheSelectedIndex() const;
    bool setSelected(const QString& DataUrl);
    bool FileDeleteRB(const QString& AFileName) const;

    // Dragging: the view passes the node under the pointer (nullptr for none).
    void MusDown(StrukturNode* at);
    void MusUp(StrukturNode* at, bool somGrundnode);
    bool dragging() const { return m_mouseDown; }

    void sortAll();
    void clear();
    void setAllExpanded(bool expanded);

    // The tree.
    int nodeCount() const;
    StrukturNode* nodeAt(int preorderIndex) const;
    StrukturNode* firstNode() const;
    StrukturNode* selected() const { return m_selected; }
    void setSelectedNode(StrukturNode* node);
    const std::vector<std::unique_ptr<StrukturNode>>& topLevel() const { return m_root.children; }
    void forEach(const std::function<void(StrukturNode&)>& visit) const;

    // Last error of a save made by NyNode or RedigerNode ("Auto gem"); empty when none.
    QString lastSaveError() const { return m_lastSaveError; }

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QModelIndex indexOf(const StrukturNode* node) const;
    StrukturNode* nodeOf(const QModelIndex& index) const;

signals:
    void selectionMoved(); // the selected node changed from inside the model
    void modifiedChanged(bool modified);
    void dragStateChanged(bool dragging);

private:
    void setData(StrukturNode& node, const QString& Data, int Index);
    void finishChange(bool sorter, bool gem);
    struct Place {
        StrukturNode* parent;
        int row;
    };
    // Where `mode` puts a node relative to `ref`, counted in the tree as it stands.
    static Place placeFor(StrukturNode* ref, TNodeAttachMode mode);
    void insertAt(std::unique_ptr<StrukturNode> node, Place at);
    void remove(StrukturNode* node);
    bool moveNode(StrukturNode* node, StrukturNode* target, TNodeAttachMode mode);
    Result<bool> readStructure();
    Result<bool> readData();
    // The pre-order list is rebuilt when first needed after a change, so building a tree
    // node by node stays linear.
    void recount() { m_orderDirty = true; }
    void ensureOrder() const;
    void setDragging(bool on);

    SletFiler m_sletFiler;
    StrukturNode m_root; // holds the top-level nodes; never shown
    StrukturNode* m_selected = nullptr;
    mutable std::vector<StrukturNode*> m_order; // pre-order
    mutable int m_count = 0;
    mutable bool m_orderDirty = false;

    QString m_strukturfile;
    QString m_datafile;
    QString m_infomappe;
    QString m_billedmappe;
    QString m_htmlmappe;
    bool m_dataOn = false;
    bool m_modified = false;
    TNodeAttachMode m_flytmode = TNodeAttachMode::naAdd;
    TextEncoding m_encoding = TextEncoding::Ansi;

    bool m_mouseDown = false;
    StrukturNode* m_nodeDown = nullptr;
    StrukturNode* m_nodeUp = nullptr;
    QString m_lastSaveError;
    bool m_partlyLoaded = false;
};
