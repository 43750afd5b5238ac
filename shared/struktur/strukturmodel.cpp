// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturmodel.h"

#include "navneregler.h"
#include "platform/trash.h"
#include "shared/navneorden.h"
#include "strukturfiler.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

int StrukturNode::row() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return int(i);
    }
    return 0;
}

bool StrukturNode::isAncestorOf(const StrukturNode* other) const
{
    for (const StrukturNode* p = other ? other->parent : nullptr; p; p = p->parent) {
        if (p == this)
            return true;
    }
    return false;
}

StrukturModel::StrukturModel(QObject* parent)
    : QAbstractItemModel(parent)
{ }

StrukturModel::SletFiler StrukturModel::htmlTilPapirkurv()
{
    return [](const StrukturModel& model, const StrukturNode& node) {
        // A name from the data file that would leave the text folder is skipped.
        auto trashPage = [&model](const StrukturNode& n) {
            if (n.data && n.data->size() > 1
                && Navneregler::checkFileName(n.data->mid(1), QString()).ok())
                model.FileDeleteRB(model.Infomappe() + n.data->mid(1) + QStringLiteral(".html"));
        };
        for (const auto& child : node.children)
            trashPage(*child);
        trashPage(node);
    };
}

StrukturModel::~StrukturModel() = default;

void StrukturModel::setStrukturfile(const QString& v)
{
    if (v != m_strukturfile)
        m_partlyLoaded = false;
    m_strukturfile = v;
}

void StrukturModel::setModified(bool v)
{
    if (m_modified == v)
        return;
    m_modified = v;
    emit modifiedChanged(v);
}

int StrukturModel::nodeCount() const
{
    ensureOrder();
    return m_count;
}

void StrukturModel::ensureOrder() const
{
    if (!m_orderDirty)
        return;
    m_orderDirty = false;
    m_order.clear();
    std::vector<StrukturNode*> stack;
    for (auto it = m_root.children.rbegin(); it != m_root.children.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        StrukturNode* n = stack.back();
        stack.pop_back();
        m_order.push_back(n);
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
            stack.push_back(it->get());
    }
    m_count = int(m_order.size());
}

StrukturNode* StrukturModel::nodeAt(int i) const
{
    ensureOrder();
    return i >= 0 && i < m_count ? m_order[size_t(i)] : nullptr;
}

StrukturNode* StrukturModel::firstNode() const
{
    return nodeAt(0);
}

void StrukturModel::forEach(const std::function<void(StrukturNode&)>& visit) const
{
    ensureOrder();
    for (StrukturNode* n : m_order)
        visit(*n);
}

void StrukturModel::setSelectedNode(StrukturNode* node)
{
    m_selected = node;
}

void StrukturModel::clear()
{
    beginResetModel();
    m_root.children.clear();
    m_selected = m_nodeDown = m_nodeUp = nullptr;
    recount();
    endResetModel();
}

void StrukturModel::setAllExpanded(bool expanded)
{
    ensureOrder();
    for (StrukturNode* n : m_order)
        n->expanded = expanded && n->hasChildren();
}

// --- Files -----------------------------------------------------------------------------

Result<bool> StrukturModel::GemStruktur()
{
    if (m_strukturfile.isEmpty() || (m_dataOn && m_datafile.isEmpty()))
        return false;
    if (m_partlyLoaded)
        return Result<bool>::failure(
            QStringLiteral("Strukturfilen %1 kunne ikke indlæses helt, så den overskrives ikke.")
                .arg(QDir::toNativeSeparators(m_strukturfile)));
    if (Status s = GemKopi(m_strukturfile, m_datafile); !s)
        return Result<bool>::failure(s.error());
    setModified(false);
    return true;
}

Status StrukturModel::GemKopi(const QString& strukturfil, const QString& datafil) const
{
    ensureOrder();
    QStringList structure;
    QStringList data;
    structure.reserve(m_count);
    for (const StrukturNode* n : m_order) {
        int depth = 0;
        for (const StrukturNode* p = n->parent; p && p != &m_root; p = p->parent)
            ++depth;
        structure.append(QString(depth, u'\t') + n->text);
        data.append(n->data.value_or(QStringLiteral("0")));
    }
    // Both files or neither: a structure whose lines no longer match its data lines gives
    // its nodes the wrong pages.
    QList<TextFile::FileWrite> writes;
    if (m_dataOn)
        writes.append({ datafil, StrukturFiler::encodeData(data) });
    writes.append({ strukturfil, StrukturFiler::encodeStructure(structure, m_encoding) });
    return TextFile::writeTogether(writes);
}

Result<bool> StrukturModel::HentStruktur()
{
    beginResetModel();
    m_root.children.clear();
    m_selected = m_nodeDown = m_nodeUp = nullptr;
    setDragging(false);
    Result<bool> result = readStructure();
    recount();
    ensureOrder();
    if (result.ok() && result.value() && m_dataOn) {
        if (!QFileInfo::exists(m_datafile))
            result = false;
        else
            result = readData();
    }
    endResetModel();
    m_partlyLoaded = !result.ok();
    if (result.ok() && result.value())
        setModified(false);
    return result;
}

Result<bool> StrukturModel::readStructure()
{
    if (!QFileInfo(m_strukturfile).isFile())
        return false;
    auto decoded = TextFile::read(m_strukturfile);
    if (!decoded)
        return Result<bool>::failure(decoded.error());
    m_encoding = decoded->encoding;
    const QStringList lines = TextFile::splitLines(decoded->text);
    StrukturNode* previous = nullptr;
    int previousLevel = 0;
    for (const QString& raw : lines) {
        StrukturFiler::Linje line = StrukturFiler::parseLine(raw);
        auto node = std::make_unique<StrukturNode>();
        node->text = line.text;
        StrukturNode* parent = &m_root;
        if (!previous) {
            line.level = 0; // the first line is top-level whatever its indentation
        } else if (line.level == previousLevel) {
            parent = previous->parent;
        } else if (line.level == previousLevel + 1) {
            parent = previous;
        } else if (line.level < previousLevel) {
            parent = previous->parent;
            for (int l = previousLevel; l > line.level; --l)
                parent = parent->parent;
        } else {
            return Result<bool>::failure(StrukturFiler::invalidLevelMessage(line.level, line.text));
        }
        node->parent = parent;
        previous = node.get();
        previousLevel = line.level;
        parent->children.push_back(std::move(node));
    }
    return true;
}

Result<bool> StrukturModel::readData()
{
    auto decoded = TextFile::read(m_datafile);
    if (!decoded)
        return Result<bool>::failure(decoded.error());
    const QStringList lines = TextFile::splitLines(decoded->text);
    for (int i = 0; i < m_count; ++i) {
        if (i >= lines.size())
            return Result<bool>::failure(
                QStringLiteral("Datafilen har for få linjer: linje %1 mangler.").arg(i + 1));
        const QString& line = lines.at(i);
        if (line.isEmpty() || !line.at(0).isDigit() || line.at(0).unicode() > '9')
            return Result<bool>::failure(
                QStringLiteral("'%1' is not a valid integer value").arg(line.left(1)));
        StrukturNode* n = m_order[size_t(i)];
        n->data = line;
        const int icon = line.at(0).unicode() - '0';
        n->imageIndex = n->selectedIndex = n->stateIndex = n->expandedIndex = icon;
    }
    return true;
}

// --- Node operations -------------------------------------------------------------------

void StrukturModel::setData(StrukturNode& node, const QString& Data, int Index)
{
    if (m_dataOn) {
        node.data = QString::number(Index) + Data;
        node.imageIndex = node.selectedIndex = Index;
    } else {
        node.data.reset();
        node.imageIndex = node.selectedIndex = node.stateIndex = -1;
    }
}

void StrukturModel::finishChange(bool sorter, bool gem)
{
    m_lastSaveError.clear();
    if (sorter) {
        sortAll();
        setModified(true);
    } else if (gem) {
        // A save that did not happen leaves the change unsaved, so "Gem" and the question
        // at closing still offer it.
        const Result<bool> saved = GemStruktur();
        if (!saved.ok())
            m_lastSaveError = saved.error();
        if (!saved.ok() || !saved.value())
            setModified(true);
    } else {
        setModified(true);
    }
}

void StrukturModel::NyNode(
    const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem)
{
    if (Tekst.isEmpty())
        return;
    auto node = std::make_unique<StrukturNode>();
    node->text = Tekst;
    setData(*node, Data, Index);
    const Place at = m_root.children.empty()
        ? Place { &m_root, 0 }
        : placeFor(m_selected ? m_selected : firstNode(), m_flytmode);
    // The selection stays on the reference node, so repeated inserts as its last child
    // fill one level instead of nesting each under the one before. Without a selection the
    // first node is the reference, and it becomes the selected node.
    insertAt(std::move(node), at);
    if (!m_selected) {
        m_selected = firstNode();
        emit selectionMoved();
    }
    finishChange(sorter, gem);
}

void StrukturModel::RedigerNode(
    const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem)
{
    if (Tekst.isEmpty() || !m_selected)
        return;
    m_selected->text = Tekst;
    setData(*m_selected, Data, Index);
    const QModelIndex at = indexOf(m_selected);
    emit dataChanged(at, at);
    finishChange(sorter, gem);
}

void StrukturModel::SletNode()
{
    if (!m_selected)
        return;
    if (m_sletFiler)
        m_sletFiler(*this, *m_selected);
    StrukturNode* gone = m_selected;
    m_selected = nullptr;
    if (gone == m_nodeDown || gone->isAncestorOf(m_nodeDown)) {
        setDragging(false);
        m_nodeDown = nullptr;
    }
    remove(gone);
    emit selectionMoved();
    setModified(true);
}

QString StrukturModel::SelectedData() const
{
    if (!m_dataOn || !m_selected || !m_selected->data)
        return {};
    return m_selected->data->mid(1);
}

QString StrukturModel::InfoFilnavn(const QString& Filefternavn) const
{
    if (!m_selected)
        return {};
    QString name = m_infomappe;
    if (!name.endsWith(u'/'))
        name += u'/';
    if (m_selected->parent && m_selected->parent != &m_root)
        name += m_selected->parent->text;
    return name + m_selected->text + u'.' + Filefternavn;
}

int StrukturModel::getTheSelectedIndex() const
{
    ensureOrder();
    if (m_count == 0)
        return -1;
    const auto it = std::find(m_order.begin(), m_order.end(), m_selected);
    return it == m_order.end() ? -1 : int(it - m_order.begin());
}

bool StrukturModel::setSelected(const QString& DataUrl)
{
    if (!m_dataOn)
        return false;
    ensureOrder();
    QString name = DataUrl.mid(std::max(DataUrl.lastIndexOf(u'/'), DataUrl.lastIndexOf(u'\\')) + 1);
    if (const int dot = name.lastIndexOf(u'.'); dot >= 0)
        name.truncate(dot);
    for (StrukturNode* n : m_order) {
        if (n->data && n->data->mid(1) == name) {
            if (n == m_selected)
                return false;
            m_selected = n;
            emit selectionMoved();
            return true;
        }
    }
    return false;
}

bool StrukturModel::FileDeleteRB(const QString& AFileName) const
{
    if (!QFileInfo::exists(AFileName))
        return false;
    return Trash::moveToTrash(QFileInfo(AFileName).absoluteFilePath());
}

// --- Moving and sorting ----------------------------------------------------------------

StrukturModel::Place StrukturModel::placeFor(StrukturNode* ref, TNodeAttachMode mode)
{
    switch (mode) {
    case TNodeAttachMode::naAdd:
        return { ref->parent, int(ref->parent->children.size()) };
    case TNodeAttachMode::naAddFirst:
        return { ref->parent, 0 };
    case TNodeAttachMode::naInsert:
        return { ref->parent, ref->row() };
    case TNodeAttachMode::naAddChild:
        return { ref, int(ref->children.size()) };
    case TNodeAttachMode::naAddChildFirst:
        return { ref, 0 };
    }
    return { ref->parent, int(ref->parent->children.size()) };
}

void StrukturModel::insertAt(std::unique_ptr<StrukturNode> node, Place at)
{
    beginInsertRows(indexOf(at.parent), at.row, at.row);
    node->parent = at.parent;
    at.parent->children.insert(at.parent->children.begin() + at.row, std::move(node));
    if (at.parent != &m_root)
        at.parent->expanded = true;
    recount();
    endInsertRows();
}

void StrukturModel::remove(StrukturNode* node)
{
    const int row = node->row();
    beginRemoveRows(indexOf(node->parent), row, row);
    auto& siblings = node->parent->children;
    siblings.erase(siblings.begin() + row);
    recount();
    endRemoveRows();
}

bool StrukturModel::moveNode(StrukturNode* node, StrukturNode* target, TNodeAttachMode mode)
{
    if (node == target || node->isAncestorOf(target))
        return false;
    if (target == node->parent && mode == TNodeAttachMode::naAddChild)
        return false;
    StrukturNode* from = node->parent;
    const int row = node->row();
    const Place to = placeFor(target, mode);
    // A move onto its own place changes nothing; the view is not told of one.
    const bool stays = to.parent == from && (to.row == row || to.row == row + 1);
    if (!stays) {
        beginMoveRows(indexOf(from), row, row, indexOf(to.parent), to.row);
        auto owned = std::move(from->children[size_t(row)]);
        from->children.erase(from->children.begin() + row);
        const int at = to.parent == from && to.row > row ? to.row - 1 : to.row;
        owned->parent = to.parent;
        to.parent->children.insert(to.parent->children.begin() + at, std::move(owned));
        recount();
        endMoveRows();
    }
    m_selected = node;
    if (node->parent != &m_root)
        node->parent->expanded = true;
    emit selectionMoved();
    return true;
}

void StrukturModel::setDragging(bool on)
{
    if (m_mouseDown == on)
        return;
    m_mouseDown = on;
    emit dragStateChanged(on);
}

void StrukturModel::MusDown(StrukturNode* at)
{
    if (m_mouseDown) {
        setDragging(false); // the last release went unseen: cancel
        return;
    }
    m_nodeDown = at;
    if (at && at != firstNode())
        setDragging(true);
}

void StrukturModel::MusUp(StrukturNode* at, bool somGrundnode)
{
    if (!m_mouseDown)
        return;
    setDragging(false);
    m_nodeUp = at;
    if (!m_nodeUp || m_nodeUp == m_nodeDown || !m_nodeDown)
        return;
    if (somGrundnode)
        moveNode(m_nodeDown, firstNode(), TNodeAttachMode::naInsert);
    else
        moveNode(m_nodeDown, m_nodeUp, m_flytmode);
    setModified(true);
}

void StrukturModel::sortAll()
{
    QCollator collator = navneCollator();
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto less = [&collator](const std::unique_ptr<StrukturNode>& a,
                          const std::unique_ptr<StrukturNode>& b) {
        return collator.compare(a->text, b->text) < 0;
    };
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<StrukturNode*> nodes;
    for (const QModelIndex& i : before)
        nodes.push_back(nodeOf(i));
    std::vector<StrukturNode*> stack { &m_root };
    while (!stack.empty()) {
        StrukturNode* n = stack.back();
        stack.pop_back();
        std::stable_sort(n->children.begin(), n->children.end(), less);
        for (const auto& c : n->children)
            stack.push_back(c.get());
    }
    recount();
    QModelIndexList after;
    for (StrukturNode* n : nodes)
        after.append(indexOf(n));
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit selectionMoved();
}

// --- Item model ------------------------------------------------------------------------

StrukturNode* StrukturModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<StrukturNode*>(index.internalPointer()) : nullptr;
}

QModelIndex StrukturModel::indexOf(const StrukturNode* node) const
{
    if (!node || node == &m_root)
        return {};
    return createIndex(node->row(), 0, const_cast<StrukturNode*>(node));
}

QModelIndex StrukturModel::index(int row, int column, const QModelIndex& parent) const
{
    const StrukturNode* p = parent.isValid() ? nodeOf(parent) : &m_root;
    if (column != 0 || row < 0 || row >= int(p->children.size()))
        return {};
    return createIndex(row, 0, p->children[size_t(row)].get());
}

QModelIndex StrukturModel::parent(const QModelIndex& child) const
{
    const StrukturNode* n = nodeOf(child);
    return n ? indexOf(n->parent) : QModelIndex();
}

int StrukturModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const StrukturNode* p = parent.isValid() ? nodeOf(parent) : &m_root;
    return int(p->children.size());
}

int StrukturModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StrukturModel::data(const QModelIndex& index, int role) const
{
    const StrukturNode* n = nodeOf(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->text;
    case DataStringRole:
        return n->data ? QVariant(*n->data) : QVariant();
    case ImageIndexRole:
        return n->imageIndex;
    default:
        return {};
    }
}
