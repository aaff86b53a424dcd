/*
 * One shared dialog enters new members and changes existing ones. An opener fills the level and
 * scheme lists, then the boxes; finishOpening starts the reminder draft, sets AddMode and runs the
 * dialog. While it is open, the slots keep the photo as a path in PhotoFile, pick a referrer from
 * a panel laid over the pages and edit reminders through dqtxszForm. BitBtn5Click gathers the
 * boxes into one MemberInput for AddMember or ChangeMember, and a refusal leads back to the box at
 * fault. Contents survive between showings, so an opener must set the boxes anew.
 */
#include "members/hyxxform.h"

#include "app/checkright.h"
#include "app/rights.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/dqtxszform.h"
#include "members/expiryreminders.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "members/numbers.h"
#include "members/photoform.h"
#include "members/points.h"
#include "platform/dates.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

ThyxxForm* hyxxForm = nullptr;

// Characters no keyboard types, so that a typed password never passes for it.
const QString ThyxxForm::PasswordPlaceholder = QString(8, QChar(0xE000));

namespace {

// Puts the label in the given column and the box in the next, stretched over span columns. The
// remark row, called with column 0 and span 3, has its label in column 0 and its box in columns 1
// to 3. The box needs its parent beforehand, since the label is given the same one.
void put(QGridLayout* grid, int row, int column, const QString& label, QWidget* box, int span = 1)
{
    if (!label.isEmpty()) grid->addWidget(new QLabel(label, box->parentWidget()), row, column);
    grid->addWidget(box, row, column + 1, 1, span);
}

// The date one year ahead as the dialog shows it: year-month-day without
// leading zeros. 29 February gives the 28th.
QString yearAhead(const QDate& today)
{
    const QDate d = today.addYears(1);
    // Plain integers are not padded: 5 March 2026 gives "2027-3-5".
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
}

} // namespace

using namespace ui::kit;

ThyxxForm::ThyxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("hyxxForm");
    setWindowTitle(QStringLiteral("会员信息录入"));

    auto* member = new QGroupBox(QStringLiteral("会员信息"), this);
    auto* grid = new QGridLayout(member);
    Edit1 = edit(member, "Edit1");
    put(grid, 0, 0, QStringLiteral("会员卡号："), Edit1);
    Edit2 = edit(member, "Edit2");
    put(grid, 0, 2, QStringLiteral("会员姓名："), Edit2);
    ComboBox4 = pickList(member, "ComboBox4");
    ComboBox4->addItems({members::CardUsable, members::CardUnusable});
    put(grid, 1, 0, QStringLiteral("当前状态："), ComboBox4);
    ComboBox2 = pickList(member, "ComboBox2");
    put(grid, 1, 2, QStringLiteral("卡的级别："), ComboBox2);
    Edit3 = edit(member, "Edit3");
    Edit3->setEchoMode(QLineEdit::Password);
    put(grid, 2, 0, QStringLiteral("会员密码："), Edit3);
    Edit4 = edit(member, "Edit4");
    Edit4->setEchoMode(QLineEdit::Password);
    put(grid, 2, 2, QStringLiteral("确认密码："), Edit4);
    ComboBox3 = pickList(member, "ComboBox3");
    put(grid, 3, 0, QStringLiteral("优惠方式："), ComboBox3);
    Edit5 = edit(member, "Edit5");
    Edit5->setReadOnly(true);
    put(grid, 3, 2, QStringLiteral("会员积分："), Edit5);
    Label10 = new QLabel(QStringLiteral("开户金额："), member);
    Label10->setObjectName("Label10");
    CurrencyEdit1 = new ui::CurrencyEdit(member);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    grid->addWidget(Label10, 4, 0);
    grid->addWidget(CurrencyEdit1, 4, 1);
    Label24 = new QLabel(member);
    Label24->setObjectName("Label24");
    Label24->setStyleSheet(QStringLiteral("color: red;"));
    grid->addWidget(Label24, 4, 2, 1, 2);
    CheckBox2 = new QCheckBox(QStringLiteral("此卡根据积分自动升级"), member);
    CheckBox2->setObjectName("CheckBox2");
    grid->addWidget(CheckBox2, 5, 0, 1, 2);
    auto* expiry = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("此会员卡的有效日期到"), member);
    CheckBox1->setObjectName("CheckBox1");
    DateEdit1 = dateBox(member, "DateEdit1", 0);
    DateEdit1->setMinimumWidth(DateEdit1->fontMetrics().horizontalAdvance("2026-12-31") + 40);
    expiry->addWidget(CheckBox1);
    expiry->addWidget(DateEdit1, 1);
    grid->addLayout(expiry, 5, 2, 1, 2);
    Edit7 = edit(member, "Edit7");
    put(grid, 6, 0, QStringLiteral("备    注："), Edit7, 3);

    Panel1 = new QFrame(member);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setFixedSize(120, 150);
    Image1 = new QLabel(QStringLiteral("（会员照片）"), Panel1);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setToolTip(QStringLiteral("点击右键对会员照片进行操作"));
    auto* photo = new QVBoxLayout(Panel1);
    photo->setContentsMargins(1, 1, 1, 1);
    photo->addWidget(Image1);
    // Spans rows 0 to 6, so the photo stands beside all the member rows in a column of its own.
    grid->addWidget(Panel1, 0, 4, 7, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("浏览照片"));
    N2 = PopupMenu1->addAction(QStringLiteral("放大照片"));
    N3 = PopupMenu1->addAction(QStringLiteral("清理照片"));
    N1->setObjectName("N1");
    N2->setObjectName("N2");
    N3->setObjectName("N3");

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Enter goes from box to box; the page tabs are no box (Ctrl+Tab turns them).
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Created without a parent; addTab below hands the page to PageControl1, which then owns it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* details = new QGridLayout(TabSheet1);
    DateEdit2 = dateBox(TabSheet1, "DateEdit2", 0);
    put(details, 0, 0, QStringLiteral("出生日期："), DateEdit2);
    Edit9 = edit(TabSheet1, "Edit9");
    put(details, 0, 2, QStringLiteral("单位职业："), Edit9);
    Edit12 = edit(TabSheet1, "Edit12");
    put(details, 1, 0, QStringLiteral("电子邮件："), Edit12);
    Edit10 = edit(TabSheet1, "Edit10");
    put(details, 1, 2, QStringLiteral("联系电话："), Edit10);
    Edit14 = edit(TabSheet1, "Edit14");
    put(details, 2, 0, QStringLiteral("联系地址："), Edit14, 3);
    Edit15 = edit(TabSheet1, "Edit15");
    put(details, 3, 0, QStringLiteral("其它信息："), Edit15, 3);
    DateEdit3 = dateBox(TabSheet1, "DateEdit3", 0);
    DateEdit3->setReadOnly(true);
    put(details, 4, 0, QStringLiteral("加入日期："), DateEdit3);
    auto* referrer = new QHBoxLayout;
    Edit16 = edit(TabSheet1, "Edit16");
    Edit16->setReadOnly(true);
    Edit16->setToolTip(QStringLiteral("请点击下面查找按钮进行确认"));
    SpeedButton1 = ui::makeButton(TabSheet1, "SpeedButton1", QStringLiteral("查找"));
    SpeedButton2 = ui::makeButton(TabSheet1, "SpeedButton2", QStringLiteral("清除"));
    referrer->addWidget(Edit16, 1);
    referrer->addWidget(SpeedButton1);
    referrer->addWidget(SpeedButton2);
    details->addWidget(new QLabel(QStringLiteral("介绍人："), TabSheet1), 4, 2);
    details->addLayout(referrer, 4, 3);
    details->setColumnStretch(1, 1);
    details->setColumnStretch(3, 1);
    details->setRowStretch(5, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("详细信息"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* reminders = new QVBoxLayout(TabSheet2);
    BitBtn1 = ui::makeButton(TabSheet2, "BitBtn1", QStringLiteral("添加"));
    BitBtn2 = ui::makeButton(TabSheet2, "BitBtn2", QStringLiteral("修改"));
    BitBtn3 = ui::makeButton(TabSheet2, "BitBtn3", QStringLiteral("删除"));
    auto* reminderButtons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) reminderButtons->addWidget(b);
    reminderButtons->addStretch();
    reminders->addLayout(reminderButtons);
    DBGrid1 = new ui::DBGrid(TabSheet2);
    DBGrid1->setObjectName("DBGrid1");
    // Only binds the grid to the shared dataset. showReminders opens the dataset and formClose
    // closes it.
    DBGrid1->setDataset(members::ADOQ_hydqtx());
    reminders->addWidget(DBGrid1);
    PageControl1->addTab(TabSheet2, QStringLiteral("到期提醒"));

    BitBtn5 = ui::makeButton(this, "BitBtn5", QStringLiteral("确定"));
    BitBtn6 = ui::makeButton(this, "BitBtn6", QStringLiteral("取消"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(member);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ui::buttonRow({BitBtn5, BitBtn6}));

    // The referrer picker lies over the pages while it is open.
    Panel2 = new QFrame(this);
    // Deliberately in no layout: placePicker sets its geometry, so opening it does not push the
    // other widgets about.
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setAutoFillBackground(true);
    auto* picker = new QVBoxLayout(Panel2);
    DBGrid2 = new ui::DBGrid(Panel2);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setDataset(members::ADODS_jsrxx());
    picker->addWidget(DBGrid2);
    BitBtn7 = ui::makeButton(Panel2, "BitBtn7", QStringLiteral("确定"));
    BitBtn8 = ui::makeButton(Panel2, "BitBtn8", QStringLiteral("取消"));
    picker->addLayout(ui::buttonRow({BitBtn7, BitBtn8}));
    Panel2->hide();

    resize(640, 520);
    setEnterMovesFocus(true);
    setEnterButton(BitBtn5);
    setFirstBox(Edit1);

    ui::DigitKeyFilter(Edit5);
    ui::DefaultOnEmptyExit(Edit5);
    // Both filters end in eventFilter below: the label has no signals for a right click or a
    // double click, and the grid's Enter must be caught before the form handles it.
    Image1->installEventFilter(this);
    DBGrid2->installEventFilter(this);

    // activated is emitted for a choice by the user only, not for setCurrentIndex, so filling the
    // boxes on opening does not overwrite the points.
    connect(ComboBox2, &QComboBox::activated, this, &ThyxxForm::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &ThyxxForm::ComboBox3Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &ThyxxForm::CheckBox1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &ThyxxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ThyxxForm::SpeedButton2Click);
    connect(BitBtn7, &QPushButton::clicked, this, &ThyxxForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &ThyxxForm::BitBtn8Click);
    connect(DBGrid2, &ui::DBGrid::cellDoubleClicked, this, &ThyxxForm::BitBtn7Click);
    connect(N1, &QAction::triggered, this, &ThyxxForm::N1Click);
    connect(N2, &QAction::triggered, this, &ThyxxForm::N2Click);
    connect(N3, &QAction::triggered, this, &ThyxxForm::N3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &ThyxxForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThyxxForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ThyxxForm::BitBtn3Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &ThyxxForm::BitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ThyxxForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &ThyxxForm::BitBtn6Click);
}

void ThyxxForm::placePicker()
{
    // Both widgets are children of the form, so the geometry of one can be used for the other
    // unconverted.
    Panel2->setGeometry(PageControl1->geometry());
}

void ThyxxForm::resizeEvent(QResizeEvent* event)
{
    // The picker has to follow the pages by hand, as no layout moves it.
    ui::Form::resizeEvent(event);
    placePicker();
}

bool ThyxxForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            PopupMenu1->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Without a photo a double click browses for one; with a photo it shows it enlarged.
            if (PhotoFile.isEmpty()) N1Click();
            else N2Click();
            return true;
        }
    }
    // Enter in the picker takes the referrer. Returning true consumes the key, so it neither moves
    // the focus nor reaches the form's Enter button, which would save the member.
    if (watched == DBGrid2 && ui::isEnterKey(event)) {
        BitBtn7Click();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void ThyxxForm::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the referrer picker first, then the dialog.
    if (event->key() == Qt::Key_Escape && Panel2->isVisible()) {
        BitBtn8Click();
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}

// Both datasets are shared objects that outlive the showing, so they are closed here. The picker
// is hidden too, in case the dialog is left while it is open.
void ThyxxForm::formClose()
{
    members::ADODS_jsrxx()->close();
    Panel2->hide();
    members::ADOQ_hydqtx()->close();
}

// ---- choices ----

void ThyxxForm::ComboBox2Change()
{
    const QString level = ComboBox2->currentText().trimmed();
    if (level.isEmpty()) return;
    ui::guarded([&] {
        // Starts the points at the lower bound of the chosen level: a band beginning at 500 puts
        // "500" in the box. A level without a band leaves the points as they are.
        if (const auto band = members::FindLevelBand(level)) Edit5->setText(QString::number(band->lower));
    });
}

void ThyxxForm::ComboBox3Change()
{
    const QString name = ComboBox3->currentText();
    if (name.isEmpty()) return;
    ui::guarded([&] {
        const auto scheme = members::FindSchemeByName(name);
        if (!scheme) return;
        // Kind 1 is described by its rate on the deposit, kind 2 by the spending that is turned
        // into cash.
        if (scheme->kindNumber == 1)
            Label24->setText(QStringLiteral("实际款=所付存款*") + members::shortest(scheme->rate));
        else if (scheme->kindNumber == 2)
            Label24->setText(QStringLiteral("累计消费") + members::shortest(scheme->spend.toDouble())
                             + QStringLiteral("元，转换现金") + members::shortest(scheme->cash.toDouble())
                             + QStringLiteral("元"));
    });
}

void ThyxxForm::CheckBox1Click()
{
    // The date stays in the box when disabled; whether it counts is told by the tick, which goes
    // into hasExpiry on saving.
    DateEdit1->setEnabled(CheckBox1->isChecked());
}

// ---- referrer ----

void ThyxxForm::SpeedButton1Click()
{
    ui::guarded([this] {
        db::Dataset* list = members::ADODS_jsrxx();
        // Closing before opening runs the query again, so the picker shows the members as they are
        // now.
        list->close();
        list->open();
        DBGrid2->setColumnWidths({70, 70, 70, 80, 100});
        DBGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        // The panel may never have been placed since the pages last changed their geometry, so it
        // is aligned before it is shown and raised above them.
        placePicker();
        Panel2->show();
        Panel2->raise();
        DBGrid2->setFocus();
    });
}

void ThyxxForm::SpeedButton2Click()
{
    Edit16->clear();
}

void ThyxxForm::BitBtn7Click()
{
    db::Dataset* list = members::ADODS_jsrxx();
    // The button, a double click and Enter all arrive here. With no row to take, the picker stays
    // open and the referrer is unchanged.
    if (!list->isOpen() || list->isEmpty()) return;
    // The field must be read before the dataset is closed below.
    Edit16->setText(list->field("会员卡号").asString());
    list->close();
    Panel2->hide();
    SpeedButton1->setFocus();
}

void ThyxxForm::BitBtn8Click()
{
    members::ADODS_jsrxx()->close();
    Panel2->hide();
    // The focus was inside the panel being hidden; it goes back to the button that opened it.
    SpeedButton1->setFocus();
}

// ---- photo ----

void ThyxxForm::showPhoto()
{
    // A missing or unreadable file gives a null pixmap, just as an empty path does, and both show
    // the placeholder text. PhotoFile itself is not changed here, so the path is still what gets
    // saved.
    const QPixmap picture = PhotoFile.isEmpty() ? QPixmap() : QPixmap(PhotoFile);
    if (picture.isNull()) {
        Image1->setScaledContents(false);
        Image1->setText(QStringLiteral("（会员照片）"));
    } else {
        Image1->setScaledContents(true);
        Image1->setPixmap(picture);
    }
}

void ThyxxForm::N1Click()
{
    // The folder "我的文档" of the working folder when there is one, else the
    // user's documents, else the home folder.
    QString start = QDir::current().filePath(QStringLiteral("我的文档"));
    if (!QFileInfo(start).isDir()) start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(start).isDir()) start = QDir::homePath();
    QFileDialog dialog(this, QStringLiteral("浏览照片"), start,
                       QStringLiteral("图片文件 (*.jpg *.jpeg *.bmp *.png *.gif);;所有文件 (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling the dialog leaves the current photo as it was.
    if (ui::showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    PhotoFile = dialog.selectedFiles().first();
    showPhoto();
}

void ThyxxForm::N2Click()
{
    // The order matters: the path and the file are tested first, and showPicture is called only
    // for a file that exists. Its result then decides whether the viewer opens.
    if (PhotoFile.isEmpty() || !QFileInfo::exists(PhotoFile) || !photoForm->showPicture(PhotoFile)) {
        ui::showWarning(QStringLiteral("该会员照片不存在！"));
        return;
    }
    photoForm->showModal();
}

void ThyxxForm::N3Click()
{
    // Only forgets the path; the picture file is not deleted.
    PhotoFile.clear();
    showPhoto();
}

// ---- expiry reminders ----

void ThyxxForm::showReminders()
{
    // Runs the query again, which is how added, changed and deleted reminders reach the grid.
    db::Dataset* list = members::ADOQ_hydqtx();
    list->close();
    list->open();
    // The first column gets width 0, so its value is kept out of sight while the fields remain
    // readable through the dataset.
    DBGrid1->setColumnWidths({0, 150, 120, 225});
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void ThyxxForm::BitBtn1Click()
{
    // The reminder dialog is handed the card number, so a new member needs one typed before
    // reminders can be added.
    if (Edit1->text().trimmed().isEmpty()) {
        ui::showError(QStringLiteral("会员卡号不能为空！"));
        Edit1->setFocus();
        return;
    }
    TdqtxszForm* e = dqtxszForm;
    // Filled before the dialog is shown; if the names cannot be read, it does not open at all.
    if (!ui::guarded([e] { e->fillEventNames(); })) return;
    e->DateEdit1->setDate(QDate::currentDate());
    e->Memo1->clear();
    e->Panel2->hide();
    // The reminder dialog is a shared instance too, so everything a previous use may have left is
    // set here: panel, mode, card and caller.
    e->AddMode = true;
    e->MemberCardNo = Edit1->text().trimmed();
    e->CallerMode = members::ExpiryCaller::MemberEntry;
    if (e->showModal() == QDialog::Accepted) ui::guarded([this] { showReminders(); });
}

void ThyxxForm::BitBtn2Click()
{
    db::Dataset* list = members::ADOQ_hydqtx();
    if (!list->isOpen() || list->isEmpty()) return;
    if (Edit1->text().trimmed().isEmpty()) {
        ui::showError(QStringLiteral("会员卡号不能为空！"));
        Edit1->setFocus();
        return;
    }
    TdqtxszForm* e = dqtxszForm;
    const QString event = list->field("事件名称").asString();
    // The reminder's present event name is passed along, unlike when adding, where no name is
    // chosen yet.
    if (!ui::guarded([e, &event] { e->fillEventNames(event); })) return;
    e->DateEdit1->setDate(list->field("到期时间").asDate());
    e->Memo1->setPlainText(list->field("备注").asString());
    e->Panel2->hide();
    e->AddMode = false;
    // Identifies the reminder being changed; it is read from the row that was current when the
    // button was pressed.
    e->EditKey = list->field("编号").asInteger();
    e->MemberCardNo = Edit1->text().trimmed();
    e->CallerMode = members::ExpiryCaller::MemberEntry;
    if (e->showModal() == QDialog::Accepted) ui::guarded([this] { showReminders(); });
}

void ThyxxForm::BitBtn3Click()
{
    db::Dataset* list = members::ADOQ_hydqtx();
    if (!list->isOpen() || list->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("您确定删除本记录吗？"))) return;
    ui::guarded([this, list] {
        // Delete and refresh share one guarded call, so the grid is not read again when the
        // deletion throws.
        members::DeleteExpiryDraft(list->field("编号").asInteger());
        showReminders();
    });
}

// ---- save ----

void ThyxxForm::BitBtn5Click()
{
    // For a new member the box is cleared on opening and filled when the user picks a level.
    // Leaving the preselected level alone can therefore leave it empty, and it is saved as "0".
    if (Edit5->text().isEmpty()) Edit5->setText(QStringLiteral("0"));
    members::MemberInput in;
    in.card = Edit1->text();
    in.name = Edit2->text();
    in.password = Edit3->text();
    in.confirmation = Edit4->text();
    // Both boxes must still hold the placeholder. Changing just one passes the texts on as a new
    // password and its confirmation, and the two then differ. A member without a password is shown
    // with empty boxes, so nothing is kept and the empty texts are passed.
    in.keepPassword = !AddMode && Edit3->text() == PasswordPlaceholder && Edit4->text() == PasswordPlaceholder;
    in.level = ComboBox2->currentText();
    in.scheme = ComboBox3->currentText();
    in.state = ComboBox4->currentText();
    in.points = Edit5->text();
    in.amount = CurrencyEdit1->value();
    in.hasExpiry = CheckBox1->isChecked();
    in.expiry = DateEdit1->text();
    in.autoUpgrade = CheckBox2->isChecked();
    in.remark = Edit7->text();
    in.birthday = DateEdit2->text();
    in.job = Edit9->text();
    in.phone = Edit10->text();
    in.email = Edit12->text();
    in.address = Edit14->text();
    in.other = Edit15->text();
    in.referrer = Edit16->text();
    in.photo = PhotoFile;
    // Tells the save that reminders were edited in the draft begun by finishOpening.
    in.withExpiryDraft = true;

    std::optional<members::Refusal<members::MemberBox>> refusal;
    const bool ran = ui::guarded([&] {
        refusal = AddMode ? members::AddMember(in, app::currentOperator(), QDateTime::currentDateTime())
                          : members::ChangeMember(in);
    });
    // A save that failed to run is not a refusal: the dialog stays open with all entries so it can
    // be tried again.
    if (!ran) return;
    if (refusal) {
        using members::MemberBox;
        QWidget* box = nullptr;
        switch (refusal->box) {
        case MemberBox::Card: box = Edit1; break;
        case MemberBox::Name: box = Edit2; break;
        case MemberBox::Password: box = Edit3; break;
        case MemberBox::Level: box = ComboBox2; break;
        case MemberBox::Points: box = Edit5; break;
        case MemberBox::Amount: box = CurrencyEdit1; break;
        case MemberBox::Expiry: box = DateEdit1; break;
        case MemberBox::Birthday: box = DateEdit2; break;
        // The referrer box is read-only, so the focus goes to the search button that can fill it.
        case MemberBox::Referrer: box = SpeedButton1; break;
        }
        // The birthday and referrer boxes lie on the details page. It has to be in front before
        // they can take the focus, for instance when the reminders page was showing.
        if (box && TabSheet1->isAncestorOf(box)) PageControl1->setCurrentWidget(TabSheet1);
        ui::messageBox(refusal->message, refusal->warning ? ui::Icon::Warning : ui::Icon::Error);
        // Set after the message is closed, so the focus ends on the box at fault and not where it
        // was before the message.
        if (box) box->setFocus(Qt::OtherFocusReason);
        // The cast gives null for the lists, the button and a missing box, so only text boxes have
        // their contents selected.
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
        return;
    }
    accept();
}

void ThyxxForm::BitBtn6Click()
{
    reject();
}

// ---- openers ----

namespace members {

namespace {

// What both openings do first: the level and scheme lists, and the page.
bool prepareEntry(ThyxxForm* f)
{
    // Returns whether the lists were read, and the openers stop when they were not. This must come
    // before any level or scheme is selected, as clearing the lists drops the selection.
    return ui::guarded([f] {
        const QSignalBlocker quietLevels(f->ComboBox2);
        const QSignalBlocker quietSchemes(f->ComboBox3);
        f->ComboBox2->clear();
        f->ComboBox2->addItems(LevelNames());
        f->ComboBox3->clear();
        f->ComboBox3->addItems(SchemeNames());
    });
}

void selectText(QComboBox* box, const QString& text)
{
    const QSignalBlocker quiet(box);
    // findText gives -1 for a text not in the list, for instance a level that has since been
    // removed; the box then has no selection instead of a wrong one.
    box->setCurrentIndex(box->findText(text));
}

void finishOpening(ThyxxForm* f, bool add, const QString& card)
{
    // The draft must be started before the reminders are listed, or the grid would show what the
    // previous showing left. If either fails, the dialog is not opened. A new member has no card
    // yet and passes an empty one.
    if (!ui::guarded([f, &card] {
            StartExpiryDraft(card);
            f->showReminders();
        }))
        return;
    f->Label10->setText(add ? QStringLiteral("开户金额：") : QStringLiteral("卡内余额："));
    f->Label24->clear();
    // When changing a member, the card number, balance, level and scheme are shown but cannot be
    // edited here.
    for (QWidget* w : std::initializer_list<QWidget*>{f->Edit1, f->CurrencyEdit1, f->ComboBox2, f->ComboBox3})
        w->setEnabled(add);
    f->AddMode = add;
    f->Panel2->hide();
    f->PageControl1->setCurrentWidget(f->TabSheet1);
    // Edit1 is disabled when changing and could not take the focus, so the name comes first then.
    f->setFirstBox(add ? static_cast<QWidget*>(f->Edit1) : f->Edit2);
    f->showModal();
}

} // namespace

void OpenMemberEntryForAdd()
{
    ThyxxForm* f = hyxxForm;
    if (!prepareEntry(f)) return;
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit7, f->Edit9, f->Edit10, f->Edit12,
                         f->Edit14, f->Edit15, f->Edit16})
        e->clear();
    f->DateEdit2->clear();
    f->CurrencyEdit1->setValue(Money());
    for (QComboBox* c : {f->ComboBox2, f->ComboBox3, f->ComboBox4}) {
        const QSignalBlocker quiet(c);
        // Index 0 does not exist in an empty list, so -1 leaves such a box without a selection.
        c->setCurrentIndex(c->count() ? 0 : -1);
    }
    const QDate today = QDate::currentDate();
    // Only a suggestion: the expiry is unticked below, and this date appears ready once the user
    // ticks it.
    f->DateEdit1->setText(yearAhead(today));
    f->CheckBox1->setChecked(false);
    // Set explicitly, since toggled is not emitted when the tick was already off and
    // CheckBox1Click would then not run.
    f->DateEdit1->setEnabled(false);
    f->CheckBox2->setChecked(false);
    f->DateEdit3->setDate(today);
    f->PhotoFile.clear();
    f->showPhoto();
    finishOpening(f, true, QString());
}

void OpenMemberEntryForChange()
{
    // Tested before anything is read: operators other than SuperUser get the message and no
    // dialog.
    if (app::currentOperator() != app::SuperUser) {
        ui::showWarning(QStringLiteral("非超级用户不能修改会员信息！"));
        return;
    }
    const QString card = currentListCard();
    if (card.isEmpty()) return;
    // The walk-in card is shared by everyone without a card of their own, so its record is not
    // opened for changes.
    if (card == WalkInCard) {
        ui::showWarning(QStringLiteral("0000会员是公共帐号，不能修改！"));
        return;
    }
    ThyxxForm* f = hyxxForm;
    if (!prepareEntry(f)) return;
    std::optional<Member> m;
    // Read afresh rather than taken from the list row; a member that is gone by now ends the
    // opening without a dialog.
    if (!ui::guarded([&] { m = ReadMember(card); }) || !m) return;

    f->Edit1->setText(m->card);
    f->Edit2->setText(m->name);
    // The stored password is not put into the boxes. The placeholder stands for it, and if both
    // boxes still hold it on saving, BitBtn5Click asks to keep the password.
    const QString shown = m->password.isEmpty() ? QString() : ThyxxForm::PasswordPlaceholder;
    f->Edit3->setText(shown);
    f->Edit4->setText(shown);
    f->Edit5->setText(QString::number(m->points));
    f->CurrencyEdit1->setValue(m->balance);
    f->Edit7->setText(m->remark);
    f->Edit9->setText(m->job == JobNotGiven ? QString() : m->job);
    f->Edit10->setText(m->phone);
    f->Edit12->setText(m->email);
    f->Edit14->setText(m->address);
    f->Edit15->setText(m->other);
    f->Edit16->setText(m->referrer);
    selectText(f->ComboBox2, m->level);
    selectText(f->ComboBox3, m->scheme);
    selectText(f->ComboBox4, m->state);
    f->DateEdit1->setDate(m->expiry);
    f->CheckBox1->setChecked(m->hasExpiry);
    // As when adding, the tick may not change and then emits nothing, so the date box is set to
    // match it directly.
    f->DateEdit1->setEnabled(m->hasExpiry);
    f->CheckBox2->setChecked(m->autoUpgrade);
    f->DateEdit2->setDate(m->birthday);
    f->DateEdit3->setDate(m->joined);
    f->PhotoFile = m->photo;
    f->showPhoto();
    finishOpening(f, false, m->card);
}

} // namespace members
