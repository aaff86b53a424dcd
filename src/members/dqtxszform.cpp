/*
 * Edits one expiry reminder and, in a panel that folds out, the list of event names it can choose
 * from. save() hands the input to SaveExpiryDraft, which writes only the draft table; the stored
 * reminders change when WriteExpiryDraft runs. The panel works on the shared dataset ADODS_sjmc,
 * which is open while the panel is in use and closed by closeNames. Changes to the names reach
 * ComboBox1 when the panel is left by its confirm or close button, as both refill the box.
 */
#include "members/dqtxszform.h"

#include "members/datasets.h"
#include "members/expiryreminders.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TdqtxszForm* dqtxszForm = nullptr;

TdqtxszForm::TdqtxszForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("到期提醒设置"), parent)
{
    setObjectName("dqtxszForm");
    auto* nameRow = new QWidget(this);
    auto* names = new QHBoxLayout(nameRow);
    names->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = new QComboBox(nameRow);
    ComboBox1->setObjectName("ComboBox1");
    SpeedButton1 = new QToolButton(nameRow);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("…"));
    // The button shows only dots, so the tooltip is what tells the user its purpose.
    SpeedButton1->setToolTip(QStringLiteral("设置提醒内容"));
    // Enter goes on past it; only a click or Space opens the names.
    SpeedButton1->setFocusPolicy(Qt::ClickFocus);
    names->addWidget(ComboBox1, 1);
    names->addWidget(SpeedButton1);
    addRow(QStringLiteral("事件名称："), nameRow);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(Panel2);
    DBGrid1 = new ui::DBGrid(Panel2);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(members::ADODS_sjmc());
    DBGrid1->setMinimumHeight(120);
    panel->addWidget(DBGrid1);
    auto* edit = new QHBoxLayout;
    Edit1 = new QLineEdit(Panel2);
    Edit1->setObjectName("Edit1");
    BitBtn3 = ui::makeButton(Panel2, "BitBtn3", QStringLiteral("增加"));
    BitBtn4 = ui::makeButton(Panel2, "BitBtn4", QStringLiteral("修改"));
    BitBtn5 = ui::makeButton(Panel2, "BitBtn5", QStringLiteral("删除"));
    edit->addWidget(Edit1, 1);
    edit->addWidget(BitBtn3);
    edit->addWidget(BitBtn4);
    edit->addWidget(BitBtn5);
    panel->addLayout(edit);
    BitBtn6 = ui::makeButton(Panel2, "BitBtn6", QStringLiteral("确定"));
    BitBtn7 = ui::makeButton(Panel2, "BitBtn7", QStringLiteral("关闭"));
    panel->addLayout(ui::buttonRow({BitBtn6, BitBtn7}));
    addRow(QString(), Panel2);
    Panel2->hide();

    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    addRow(QStringLiteral("到期时间："), DateEdit1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // Tab moves on to the next control instead of being typed into the remark.
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(70);
    addRow(QStringLiteral("备    注："), Memo1);
    setMinimumWidth(360);
    // The layout keeps the dialog at its size hint, so the window grows when Panel2 is shown and
    // shrinks again when it is hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Edit1->installEventFilter(this);

    connect(SpeedButton1, &QToolButton::clicked, this, &TdqtxszForm::SpeedButton1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TdqtxszForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TdqtxszForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TdqtxszForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TdqtxszForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TdqtxszForm::BitBtn7Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TdqtxszForm::BitBtn6Click);
    // A click copies the current name into Edit1, so a rename starts from the existing text. The
    // open and empty checks come first because field() needs a current row.
    connect(DBGrid1, &ui::DBGrid::cellClicked, this, [this] {
        db::Dataset* list = members::ADODS_sjmc();
        if (list->isOpen() && !list->isEmpty()) Edit1->setText(list->field("事件名称").asString());
    });
}

void TdqtxszForm::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the event names first, then the editor.
    if (event->key() == Qt::Key_Escape && Panel2->isVisible()) {
        // This is the same path as the close button, so the names are refilled and the selection
        // is kept. Returning here keeps the base dialog from acting on the same key press.
        BitBtn7Click();
        event->accept();
        return;
    }
    ui::EditDialog::keyPressEvent(event);
}

bool TdqtxszForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the name box adds the name typed.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtn3Click();
            // Returning true swallows the key, so Enter adds a name without also reaching the
            // dialog's own handling.
            return true;
        }
    }
    return ui::EditDialog::eventFilter(watched, event);
}

void TdqtxszForm::fillEventNames(const QString& name)
{
    ComboBox1->clear();
    ComboBox1->addItems(members::EventNames());
    // MatchFixedString compares without regard to case. An empty name or one that is not found
    // gives -1, which leaves nothing selected.
    ComboBox1->setCurrentIndex(name.isEmpty() ? -1 : ComboBox1->findText(name, Qt::MatchFixedString));
}

bool TdqtxszForm::save()
{
    // The key addresses a row of the draft, not the stored reminder; in add mode EditKey is
    // ignored and a row is inserted.
    const auto refusal = members::SaveExpiryDraft(AddMode ? std::nullopt : std::optional<qint64>(EditKey),
                                                  ComboBox1->currentText(), DateEdit1->text(), Memo1->toPlainText());
    // The refusal says which box it concerns, and that is turned into the matching widget here. It
    // returns before closeNames, so an open name panel stays open.
    if (refusal) return refuse(refusal->message, refusal->box == members::ExpiryBox::Event
                                                     ? static_cast<QWidget*>(ComboBox1)
                                                     : DateEdit1);
    closeNames();
    return true;
}

void TdqtxszForm::formClose()
{
    closeNames();
}

void TdqtxszForm::closeNames()
{
    // The button handlers test isOpen() on this dataset before they touch it, so closing it also
    // makes them do nothing until the panel is opened again.
    members::ADODS_sjmc()->close();
    Panel2->hide();
}

void TdqtxszForm::SpeedButton1Click()
{
    if (Panel2->isVisible()) {
        closeNames();
        return;
    }
    ui::guarded([this] {
        db::Dataset* list = members::ADODS_sjmc();
        // Closing first makes open() run the query again, so the grid shows the names as they are
        // now stored.
        list->close();
        list->open();
        DBGrid1->setColumnWidths({0, 100});
        DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        Edit1->clear();
        Panel2->show();
        Edit1->setFocus();
    });
}

namespace {

// Runs the query again after a change and returns to the same position, not the same record.
// Deleting the last of five rows leaves row 4 remembered and four records, so qMin(4, 3) moves to
// row 3, the new last one. With no records left the position passed is -1. The column widths are
// set again after each reopening.
void reopenNames(ui::DBGrid* grid)
{
    db::Dataset* list = members::ADODS_sjmc();
    const int row = list->recNo();
    list->close();
    list->open();
    list->moveTo(qMin(qMax(row, 0), list->recordCount() - 1));
    grid->setColumnWidths({0, 100});
}

} // namespace

void TdqtxszForm::BitBtn3Click()
{
    db::Dataset* list = members::ADODS_sjmc();
    if (!list->isOpen()) return;
    ui::guarded([this, list] {
        // A refused name returns before the list is read again, so the typed text stays in Edit1
        // to be corrected.
        if (const auto r = members::AddEventName(Edit1->text())) {
            refuse(r->message, Edit1);
            return;
        }
        reopenNames(DBGrid1);
        list->last();
        Edit1->clear();   // ready for the next name
    });
}

void TdqtxszForm::BitBtn4Click()
{
    db::Dataset* list = members::ADODS_sjmc();
    if (!list->isOpen() || list->isEmpty()) return;
    ui::guarded([this, list] {
        // The row is found by its key, while the new text comes from Edit1. Reminders hold their
        // own copy of the event name, and this call does not change them.
        if (const auto r = members::RenameEventName(list->field("编号").asInteger(), Edit1->text())) {
            refuse(r->message, Edit1);
            return;
        }
        reopenNames(DBGrid1);
    });
}

void TdqtxszForm::BitBtn5Click()
{
    db::Dataset* list = members::ADODS_sjmc();
    if (!list->isOpen() || list->isEmpty()) return;
    ui::guarded([this, list] {
        // The key is read from the current row before the list is reopened. Afterwards the row
        // that followed the deleted one takes its position and becomes current.
        members::DeleteEventName(list->field("编号").asInteger());
        reopenNames(DBGrid1);
    });
}

void TdqtxszForm::BitBtn6Click()
{
    db::Dataset* list = members::ADODS_sjmc();
    if (!list->isOpen() || list->isEmpty()) return;
    // The name is copied before fillEventNames, because EventNames closes and reopens this same
    // dataset and the current row would no longer be the chosen one.
    const QString name = list->field("事件名称").asString();
    // Names added or changed here are offered at once.
    ui::guarded([this, &name] { fillEventNames(name); });
    closeNames();
    ComboBox1->setFocus();
}

void TdqtxszForm::BitBtn7Click()
{
    // The text is saved first, since fillEventNames clears the box. If the selected name was
    // renamed or deleted in the panel, it is not found again and the box ends up with no
    // selection.
    const QString kept = ComboBox1->currentText();
    ui::guarded([this, &kept] { fillEventNames(kept); });
    closeNames();
    ComboBox1->setFocus();
}
