/*
 * Holds a query's rows in flat memory and shows them in plain table views, in a dialog that can be
 * laid out like a real window. load copies the rows out of sqlite, show picks which of them the
 * view sees, and data finds a cell through that choice. BareGrids makes one model for each view;
 * layLike then drops its column layout and puts plain controls where the window has its own.
 */
#include "baregrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace bench {

QVariant BareTableModel::data(const QModelIndex& index, int role) const
{
    // Every other role gets an empty value, so the view draws with its default font, colours and
    // alignment.
    if (role != Qt::DisplayRole) return {};
    // The view counts the rows shown, the cells lie by rows held, and mShown leads from one to the
    // other. After a show that kept rows 2 and 5, view row 1 is held row 5; with 4 columns its
    // column 1 is cell 5 * 4 + 1 = 21.
    const int row = mShown[size_t(index.row())];
    const Cell& c = mCells[size_t(row) * size_t(mColumns) + size_t(index.column())];
    switch (c.type) {
    case Cell::Integer: return c.i;
    case Cell::Real: return c.d;
    case Cell::Text: return QString::fromUtf8(mText.data() + c.start, qsizetype(c.length));
    default: return {};
    }
}

int BareTableModel::load(sqlite3* h, const QByteArray& sql, const QList<QByteArray>& params)
{
    // The reset spans the whole load, so that no view asks for cells while the stores are half
    // filled.
    beginResetModel();
    mText.clear();
    mCells.clear();
    mShown.clear();
    mRows = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    for (int i = 0; i < params.size(); ++i)
        sqlite3_bind_text(st, i + 1, params[i].constData(), int(params[i].size()), SQLITE_TRANSIENT);
    // Known from the prepared statement, so a query without rows still gives the view its columns.
    mColumns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < mColumns; ++c) {
            Cell cell;
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                cell.type = Cell::Integer;
                cell.i = sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                cell.type = Cell::Real;
                cell.d = sqlite3_column_double(st, c);
                break;
            case SQLITE_TEXT: {
                // sqlite's pointer holds only until the next step, so the bytes are copied. The
                // text is asked for before its length, so that the length counts UTF-8 bytes.
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                cell.type = Cell::Text;
                // An offset and not a pointer, because mText moves in memory as it grows.
                cell.start = mText.size();
                cell.length = quint32(sqlite3_column_bytes(st, c));
                mText.insert(mText.end(), t, t + cell.length);
                break;
            }
            default: break;
            }
            mCells.push_back(cell);
        }
        mShown.push_back(mRows++);
    }
    sqlite3_finalize(st);
    endResetModel();
    return mRows;
}

// keep gets the number of the held row, the one text() and integer() take. Each call starts again
// from all held rows, so filters do not add up; keeping the even ones of 5 rows shows 0, 2 and 4
// and returns 3.
int BareTableModel::show(const std::function<bool(int row)>& keep)
{
    beginResetModel();
    mShown.clear();
    for (int r = 0; r < mRows; ++r)
        if (keep(r)) mShown.push_back(r);
    endResetModel();
    return int(mShown.size());
}

BareGrids::BareGrids(int grids, QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < grids; ++i) {
        auto* model = new BareTableModel;
        auto* view = new QTableView(this);
        // The view now owns the model and the dialog owns the view, so closing down needs no
        // delete here.
        model->setParent(view);
        view->setModel(model);
        layout->addWidget(view, 1);
        mModels.push_back(model);
        mViews.push_back(view);
    }
}

QTreeWidget* BareGrids::addTree()
{
    auto* tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    // Needs the column layout, so the tree has to be added before layLike, which deletes it.
    layout()->addWidget(tree);
    return tree;
}

void BareGrids::layLike(const QWidget* window, const std::vector<const QWidget*>& grids)
{
    // A layout left in place would move the views back on the next resize. Deleting it leaves the
    // widgets alone.
    delete layout();
    resize(window->size());
    const auto placeOf = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    // Also true for what lies inside a grid, such as its headers and scroll bars, which the plain
    // view brings itself.
    const auto inGrid = [&grids](const QWidget* w) {
        for (const QWidget* g : grids)
            if (g == w || g->isAncestorOf(w)) return true;
        return false;
    };
    // Parents come before their children, so that each control lies over the box it is in.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // A widget counts as visible only when its window is shown too, so the window must be on
        // screen before this is called.
        if (!w->isVisible() || inGrid(w)) continue;
        QWidget* plain = nullptr;
        if (const auto* b = qobject_cast<const QPushButton*>(w)) plain = new QPushButton(b->text(), this);
        else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            auto* label = new QLabel(l->text(), this);
            mLabels.emplace_back(w, label);
            plain = label;
        }
        else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            auto* box = new QLineEdit(e->text(), this);
            box->setPlaceholderText(e->placeholderText());
            plain = box;
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) plain = new QGroupBox(g->title(), this);
        else if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
            auto* tabs = new QTabWidget(this);
            // The pages stay empty: the controls on the current page are met by this loop
            // themselves and laid over it as children of the dialog.
            for (int i = 0; i < t->count(); ++i) tabs->addTab(new QWidget, t->tabText(i));
            tabs->setCurrentIndex(t->currentIndex());
            plain = tabs;
        }
        // Other kinds of widget get no copy, but their children are still visited.
        if (!plain) continue;
        plain->setEnabled(w->isEnabled());
        plain->setGeometry(placeOf(w));
    }
    for (size_t i = 0; i < mViews.size() && i < grids.size(); ++i) {
        mViews[i]->setGeometry(placeOf(grids[i]));
        mViews[i]->setVisible(grids[i]->isVisible());
        // The views were made before the plain controls and would otherwise lie under them.
        mViews[i]->raise();
    }
}

QLabel* BareGrids::plainLabel(const QWidget* original) const
{
    for (const auto& [w, label] : mLabels)
        if (w == original) return label;
    return nullptr;
}

void showAndDraw(QWidget* w)
{
    if (!w->isVisible()) w->show();
    QApplication::processEvents();
}

} // namespace bench
