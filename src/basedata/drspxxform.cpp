/*
 * Lets the user pick a leaf category and a workbook, then runs the import for both. The picker is
 * a panel inside the same window: BitBtn6Click builds its tree and shows it, BitBtn4Click takes
 * the current node into CategoryId and Edit2, and BitBtn1Click checks both inputs before calling
 * ImportGoods. CategoryId is what the import uses and Edit2 shows its name, so the two must be set
 * and cleared together.
 */
#include "basedata/drspxxform.h"

#include "app/settings.h"
#include "app/ysgcform.h"
#include "basedata/categorytree.h"
#include "basedata/goodsimport.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TdrspxxForm* drspxxForm = nullptr;

TdrspxxForm::TdrspxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("drspxxForm");
    setWindowTitle(QStringLiteral("导入商品信息"));
    setEnterMovesFocus(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("商品类别："), this), 0, 0);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    // Typing here would change the name without changing CategoryId.
    Edit2->setReadOnly(true);
    Edit2->setToolTip(QStringLiteral("点击后面按钮选择所属类别"));
    grid->addWidget(Edit2, 0, 1);
    BitBtn6 = ui::makeButton(this, "BitBtn6", QStringLiteral("选择商品类别"));
    grid->addWidget(BitBtn6, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("导入文件："), this), 1, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    grid->addWidget(Edit1, 1, 1);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("选择Execl文件"));
    grid->addWidget(BitBtn2, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("注：导入文件中的商品编号在所有商品信息中要保证唯一性！"), this);
    note->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(note);
    layout->addStretch();
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("导入"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn3}));
    setEnterButton(BitBtn1);
    setFixedSize(520, 200);

    // The category picker lies over the window until a category is taken.
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    auto* picker = new QVBoxLayout(Panel1);
    TreeView1 = new QTreeWidget(Panel1);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    // The tree has the focus when the picker opens, so its keys are caught here before the
    // window's own Enter handling.
    TreeView1->installEventFilter(this);
    picker->addWidget(TreeView1, 1);
    BitBtn4 = ui::makeButton(Panel1, "BitBtn4", QStringLiteral("确定"));
    BitBtn5 = ui::makeButton(Panel1, "BitBtn5", QStringLiteral("取消"));
    picker->addLayout(ui::buttonRow({BitBtn4, BitBtn5}));
    // The panel is in no layout and is placed by hand: in the fixed 520 by 200 window it spans 100
    // to 400 across and 4 to 196 down.
    Panel1->setGeometry(100, 4, 300, 192);
    Panel1->hide();

    connect(BitBtn6, &QPushButton::clicked, this, &TdrspxxForm::BitBtn6Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TdrspxxForm::BitBtn4Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TdrspxxForm::TreeView1DblClick);
    connect(BitBtn5, &QPushButton::clicked, this, &TdrspxxForm::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TdrspxxForm::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TdrspxxForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TdrspxxForm::BitBtn3Click);
}

bool TdrspxxForm::eventFilter(QObject* watched, QEvent* event)
{
    // In the open picker Enter takes the category and Esc closes the picker, not the window.
    if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtn4Click();
            // true ends the key here; passed on, it could reach the window, whose Enter button
            // starts the import.
            return true;
        }
        if (key == Qt::Key_Escape) {
            BitBtn5Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TdrspxxForm::BitBtn6Click()
{
    // A rebuild while the picker is open would throw away the node just marked.
    if (Panel1->isVisible()) return;
    ui::guarded([this] {
        // Rebuilt at each opening, so categories added or renamed since the last one are shown.
        basedata::BuildCategoryTree(TreeView1);
        TreeView1->topLevelItem(0)->setExpanded(true);
        // With the root current, 确定 pressed at once is turned down by BitBtn4Click, so a category
        // has to be picked on purpose.
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
        Panel1->raise();
        Panel1->show();
        TreeView1->setFocus();
    });
}

void TdrspxxForm::BitBtn4Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    // Goods hang on categories without sub-categories only; the root is no category.
    if (!node || node->childCount() > 0 || !node->parent()) return;
    CategoryId = basedata::NodeData(node).CategoryId;
    Edit2->setText(node->text(0));
    Panel1->hide();
    Edit1->setFocus();
}

void TdrspxxForm::TreeView1DblClick()
{
    BitBtn4Click();
}

void TdrspxxForm::BitBtn5Click()
{
    Panel1->hide();
    BitBtn6->setFocus();
}

void TdrspxxForm::BitBtn2Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择Execl文件"), app::programFolder() + "/模板文件",
                                            QStringLiteral("Excel文件 (*.xls)"));
    // An empty result leaves the path already in the box.
    if (!file.isEmpty()) Edit1->setText(file);
    Edit1->setFocus();
}

void TdrspxxForm::BitBtn1Click()
{
    // 0 is both the root's number and the mark for none chosen; neither can receive goods.
    if (Edit2->text().trimmed().isEmpty() || CategoryId <= 0) {
        ui::showWarning(QStringLiteral("请选择导入商品的类别！"));
        BitBtn6->setFocus();
        return;
    }
    const QString file = Edit1->text().trimmed();
    if (file.isEmpty()) {
        ui::showWarning(QStringLiteral("请选择导入商品的Execl文件！"));
        Edit1->setFocus();
        return;
    }
    basedata::GoodsImportResult result;
    const bool ran = ui::guarded([&] {
        // Lives only inside the lambda, so it is destroyed when the import returns or throws,
        // before a message opens.
        app::BusyWindow busy(QStringLiteral("导入数据"), QStringLiteral("正在导入，请稍候......"));
        result = basedata::ImportGoods(file, CategoryId);
    });
    // The guarded step did not finish, so result holds nothing to report; the window stays open
    // for another try.
    if (!ran) return;
    if (!result.refusal.isEmpty() || !result.problems.isEmpty()) {
        // A refusal takes precedence; the problems are turned into text only when there is none.
        ui::showError(result.refusal.isEmpty() ? basedata::ImportProblemsText(result.problems) : result.refusal);
        Edit1->setFocus();
        return;
    }
    // The goods hub's list reopens on the notice of the import.
    ui::showWarning(QStringLiteral("数据导入成功！"));
    accept();
}

void TdrspxxForm::BitBtn3Click()
{
    reject();
}

namespace basedata {

void OpenGoodsImport()
{
    // The one window is reused, so what the last run left in it has to go before it is shown
    // again.
    TdrspxxForm* f = drspxxForm;
    f->Edit1->clear();
    f->Edit2->clear();
    f->CategoryId = 0;
    f->Panel1->hide();
    f->showModal();
}

} // namespace basedata
