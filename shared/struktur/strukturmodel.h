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
// Ravnpen's copy also sends the HTML files of a deleted node to the recycle bin; the
// builder's copy touches no file. One class, chosen by Variant.
class StrukturModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum class Variant { Builder, Ravnpen };
    enum Roles { DataStringRole = Qt::UserRole + 1, ImageIndexRole };

    explicit StrukturModel(Variant variant = Variant::Builder, QObject* parent = nullptr);
    ~StrukturModel() override;

    // Paths and switches.
    QString Strukturfile() const { return m_strukturfile; }
    void setStrukturfile(const QString& v) { m_strukturfile = v; }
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
    Variant variant() const { return m_variant; }
    TextEncoding encoding() const { return m_encoding; }

    // Files. False without an error: nothing to do (no path, no file); an error: a Danish
    // or the load's message; the nodes read before it stay.
    Result<bool> GemStruktur();
    Result<bool> HentStruktur();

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
    void attach(std::unique_ptr<StrukturNode> node, StrukturNode* ref, TNodeAttachMode mode);
    std::unique_ptr<StrukturNode> detach(StrukturNode* node);
    bool moveNode(StrukturNode* node, StrukturNode* target, TNodeAttachMode mode);
    Result<bool> readStructure();
    Result<bool> readData();
    // The pre-order list is rebuilt when first needed after a change, so building a tree
    // node by node stays linear.
    void recount() { m_orderDirty = true; }
    void ensureOrder() const;
    void setDragging(bool on);

    Variant m_variant;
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
};
