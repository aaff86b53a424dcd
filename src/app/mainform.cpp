/*
 * Builds the main window around command ids: the menu comes from the command table, the work area
 * from the lists of diagram pictures and tiles, the toolbar from fixed arrays. Their clicks go to
 * app::runCommand, except help and exit. A press on the navigation bar picks a group, and
 * placeDiagram then shows that group's pictures and tiles alone. The widgets must be built before
 * FormCreate, which fills and places them. Closing goes through exitSystem, which asks, backs up
 * and then closes the login window.
 */
#include "app/mainform.h"

#include "app/autobackup.h"
#include "app/loginsession.h"
#include "app/mainpictures.h"
#include "app/navigation.h"
#include "app/runcommand.h"
#include "app/settings.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

TmainForm* mainForm = nullptr;

namespace {

const QString SmsDefaultSignature = QStringLiteral("母婴用品店");
const QString SmsDefaultUrl = QStringLiteral("http://127.0.0.1/smsgbk.aspx");
// The work area's width in the window's design, where the first diagram stands until it is laid out.
constexpr int DesignWorkAreaWidth = 760;

// A panel whose background is drawn by a function of its rectangle.
class PaintedPanel : public QWidget {
public:
    PaintedPanel(std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
        : QWidget(parent), mPaint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        mPaint(p, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> mPaint;
};

// A flat button that is its picture: lighter under the mouse, pressed in
// when held, faded while its command is not available. The picture is
// drawn when the tile first shows, not while the program starts.
class TileButton : public QAbstractButton {
public:
    TileButton(int number, const QString& caption, QWidget* parent)
        : QAbstractButton(parent), mNumber(number), mCaption(caption)
    {
        setFixedSize(app::tileSize(number));
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the button when the mouse enters or leaves, which the underMouse() test
        // in paintEvent depends on.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (mPicture.isNull()) mPicture = app::pictures::tile(mNumber, mCaption);
        QPainter p(this);
        if (!isEnabled()) p.setOpacity(0.5);
        // Held down, the picture moves one pixel right and down; the widget's fixed size cuts off
        // its last row and column.
        p.drawPixmap(isDown() ? QPoint(1, 1) : QPoint(0, 0), mPicture);
        // White at alpha 60 of 255, kept one pixel inside the edge so that the tile's border is
        // not lightened.
        if (isEnabled() && underMouse()) p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 255, 255, 60));
    }

private:
    int mNumber;
    QString mCaption;
    QPixmap mPicture;
};

// A picture of the diagrams, drawn when it first shows.
class DiagramLabel : public QLabel {
public:
    DiagramLabel(const QString& name, QWidget* parent) : QLabel(parent), mName(name) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        // placeDiagram hides and shows these labels at each layout, so a picture that is already
        // set is kept rather than drawn again.
        if (pixmap().isNull()) setPixmap(app::pictures::diagramPicture(mName));
        QLabel::showEvent(event);
    }

private:
    QString mName;
};

// An id that the command table does not hold gives an empty caption.
QString commandCaption(const QString& id)
{
    const app::Command* c = app::findCommand(id);
    return c ? c->caption : QString();
}

} // namespace

TmainForm::TmainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("mainForm");
    setWindowTitle(QStringLiteral("沃岚母婴用品店管理系统"));

    buildMenu();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolbar();
    // Panel2, Panel3 and Panel1 have no value until their build function has run, so each build
    // call must come before the line that adds its panel.
    column->addWidget(Panel2);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    buildNavigation();
    row->addWidget(Panel3);
    buildWorkArea();
    // The navigation bar has a fixed width, so the stretch of 1 gives the work area all the width
    // that remains.
    row->addWidget(Panel1, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar1");
    setStatusBar(bar);
    const int widths[3] = {400, 160, 300};
    for (int i = 0; i < 3; ++i) {
        mPanels[i] = new QLabel(this);
        mPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        mPanels[i]->setFixedWidth(widths[i]);
        bar->addWidget(mPanels[i]);
    }
    mPanels[0]->setText(QStringLiteral(" 母婴用品店管理系统  祝您生意兴隆！"));

    resize(1024, 700);
    FormCreate();
}

void TmainForm::buildMenu()
{
    QMenuBar* bar = menuBar();
    QHash<QString, QMenu*> groups;
    for (const app::Command& c : app::commandTable()) {
        QAction* item;
        if (c.group.isEmpty()) {
            // A command without a group is an item of the menu bar itself.
            item = bar->addAction(c.caption);
        } else {
            // A reference into the hash: for a new group the entry is null, and the menu made
            // below is stored through it. Menus therefore stand in the order in which their groups
            // first appear in the table.
            QMenu*& menu = groups[c.group];
            if (!menu) {
                menu = bar->addMenu(c.group);
                menu->setObjectName("menu_" + c.group);
            }
            item = menu->addAction(c.caption);
        }
        item->setObjectName(c.id);
        // The lambda outlives this pass of the loop, so it captures its own copy of the id.
        const QString id = c.id;
        connect(item, &QAction::triggered, this, [id] { app::runCommand(id); });
        mMenuItems.insert(id, item);
    }
}

void TmainForm::buildToolbar()
{
    Panel2 = new PaintedPanel(&app::pictures::paintToolbar, this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(81);

    // The three arrays run in parallel: entry i belongs to SpeedButton i + 1 and to toolbar icon i
    // + 1. For i = 3 that is SpeedButton4 with the command "SMS". A button that moves must move in
    // all three, and its picture in toolbarIcon as well.
    static const char* const captions[] = {"零售销售", "会员管理", "财务管理", "短信群发", "软件帮助",
                                           "更改密码", "用户信息", "换班登录", "退出系统"};
    // The command each button runs; help and exit are the window's own. The
    // buttons without a right have commands of their own in the runner.
    static const char* const commands[] = {"N15", "N38", "N52", "SMS", "", "PASSWORD", "SHOPINFO", "SHIFT", ""};
    QToolButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5,
                               &SpeedButton6, &SpeedButton7, &SpeedButton8, &SpeedButton9};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(Panel2);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setText(QString::fromUtf8(captions[i]));
        b->setIcon(app::pictures::toolbarIcon(i + 1));
        b->setIconSize({32, 32});
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // Buttons follow each other every 86 pixels: the first starts at 16, the ninth at 16 + 86
        // * 8 = 704 and ends at 774, inside the 790 pixels that paintToolbar lightens.
        b->setGeometry(16 + 86 * i, 10, 70, 62);
        *buttons[i] = b;
        const QString id = QString::fromLatin1(commands[i]);
        // Buttons with an empty command stay out of mCommandButtons, so refreshCommands does not
        // touch them and they remain enabled. Their clicks are connected after the loop.
        if (!id.isEmpty()) {
            connect(b, &QToolButton::clicked, this, [id] { app::runCommand(id); });
            mCommandButtons.insert(id, b);
        }
    }
    connect(SpeedButton5, &QToolButton::clicked, this, &TmainForm::SpeedButton5Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TmainForm::SpeedButton9Click);
}

void TmainForm::buildNavigation()
{
    Panel3 = new PaintedPanel(&app::pictures::paintNavDecoration, this);
    Panel3->setObjectName("Panel3");
    Panel3->setFixedWidth(195);
    Image4 = new QLabel(Panel3);
    Image4->setObjectName("Image4");
    // The same size as the pixmap from navBar, placed at the label's origin, so the Y of a mouse
    // press can be compared with the drawn bands without conversion.
    Image4->setGeometry(0, 0, 195, 397);
    Image4->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter picks up the press and hands its position to
    // Image4MouseDown.
    Image4->installEventFilter(this);
}

void TmainForm::buildWorkArea()
{
    Panel1 = new PaintedPanel(&app::pictures::paintWorkArea, this);
    Panel1->setObjectName("Panel1");
    // The maximized size may reach the window after the login has laid the diagram out.
    Panel1->installEventFilter(this);
    for (const app::DiagramPicture& d : app::diagramPictures()) {
        auto* pic = new DiagramLabel(d.name, Panel1);
        pic->setObjectName(d.name);
        pic->setFixedSize(d.size);
        // Only the height is final here: placeDiagram sets the left edge for the current width and
        // keeps this y.
        pic->move(0, d.top);
        mPictures.insert(d.name, pic);
    }
    for (const app::DiagramTile& t : app::allTiles()) {
        const QString caption = commandCaption(t.command);
        auto* b = new TileButton(t.number, caption, Panel1);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(t.number));
        b->setToolTip(caption);
        b->setAccessibleName(caption);
        const QString id = t.command;
        connect(b, &QAbstractButton::clicked, this, [id] { app::runCommand(id); });
        mTiles.insert(t.number, b);
    }
}

void TmainForm::FormCreate()
{
    SmsSignature = app::readSetting("sign", SmsDefaultSignature);
    SmsGatewayUrl = app::readSetting("url", SmsDefaultUrl);
    SmsLoginState = QStringLiteral("未登录");
    SmsAccount.clear();
    SmsPassword.clear();
    SmsBalance = QStringLiteral("0");

    NavGroup = 1;
    // The bar's picture and the diagram must show the same group, so both are set from the start
    // value.
    Image4->setPixmap(app::pictures::navBar(NavGroup));

    // Group 1 at its design places until the first layout.
    placeDiagram(1, DesignWorkAreaWidth);
    refreshCommands();
}

void TmainForm::refreshCommands()
{
    for (auto it = mMenuItems.cbegin(); it != mMenuItems.cend(); ++it) it.value()->setEnabled(app::hasOpener(it.key()));
    // buildWorkArea made one tile for each entry of this same list, so the lookup finds a button
    // for each number.
    for (const app::DiagramTile& t : app::allTiles()) mTiles.value(t.number)->setEnabled(app::hasOpener(t.command));
    for (auto it = mCommandButtons.cbegin(); it != mCommandButtons.cend(); ++it)
        it.value()->setEnabled(app::hasOpener(it.key()));
}

// The login passes an empty name when no shop record was read; both texts then end after their
// label.
void TmainForm::setShopCaption(const QString& shopName)
{
    setWindowTitle(QStringLiteral("沃岚母婴用品店管理系统6.2版     用户名称：") + shopName);
    mPanels[2]->setText(QStringLiteral(" 本软件使用单位：") + shopName);
}

void TmainForm::showOperator(const QString& operatorName)
{
    mPanels[1]->setText(QStringLiteral(" 操作人员：") + operatorName);
}

void TmainForm::LayoutNavGroup()
{
    placeDiagram(NavGroup, Panel1->width());
    // FormCreate calls placeDiagram directly and leaves this false, so resizes before the first
    // real layout keep the diagram at its design places.
    mFollowsWidth = true;
}

void TmainForm::layOutAfterLogin()
{
    LayoutNavGroup();
}

void TmainForm::placeDiagram(int group, int width)
{
    // Everything is hidden before the moves and the group's own widgets are shown after them, so
    // nothing of the previous group remains and no widget appears at its old place first.
    for (QLabel* pic : std::as_const(mPictures)) pic->hide();
    for (QAbstractButton* b : std::as_const(mTiles)) b->hide();

    const app::DiagramLayout l = app::layoutDiagram(group, width);
    const app::NavDiagram& d = app::navDiagram(group);
    const std::pair<QString, int> places[] = {{d.title, l.titleLeft}, {d.centre, l.centreLeft},
                                              {d.leftArrow, l.leftArrowLeft}, {d.rightArrow, l.rightArrowLeft}};
    // Only the left edge changes. The names in navDiagram must also be in diagramPictures(), since
    // value() gives null for a name that buildWorkArea did not insert.
    for (const auto& [name, left] : places) mPictures.value(name)->move(left, mPictures.value(name)->y());
    for (const app::TilePlace& t : l.tiles) mTiles.value(t.number)->move(t.left, t.top);

    for (const auto& [name, left] : places) mPictures.value(name)->show();
    for (const app::TilePlace& t : l.tiles) mTiles.value(t.number)->show();
}

void TmainForm::Image4MouseDown(int X, int Y)
{
    // navBar draws its bands from x = 12 on, so a press in the outermost ten pixels changes
    // nothing.
    if (X < 10) return;
    // The position of the bands depends on the group that is open, so the current group goes in
    // with Y. A result of 0 keeps the group, and the diagram is still laid out again below.
    if (int group = app::navBandGroup(NavGroup, Y)) {
        NavGroup = group;
        Image4->setPixmap(app::pictures::navBar(NavGroup));
    }
    LayoutNavGroup();
}

bool TmainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Every size the window system gives, also a maximize that comes a moment after the first showing.
    if (watched == Panel1 && event->type() == QEvent::Resize && mFollowsWidth) LayoutNavGroup();
    if (watched == Image4 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        Image4MouseDown(at.x(), at.y());
        // The press ends here, while a resize goes on to the base class and still reaches the
        // panel.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TmainForm::SpeedButton5Click()
{
    const QString path = app::programFolder() + "/readme.htm";
    // Also false for a folder of that name, so the desktop is only asked to open an existing file.
    if (!QFileInfo(path).isFile()) {
        ui::showError(QStringLiteral("操作手册不存在！"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TmainForm::SpeedButton9Click()
{
    // Leaving by the button is leaving by the close box.
    close();
}

bool TmainForm::exitSystem()
{
    // Ending the program can close this window once more. That second pass is let through without
    // another question or another backup.
    if (mExiting) return true;
    if (!ui::confirm(QStringLiteral("您确定退出本系统吗？"))) return false;
    // Set before the login window is closed, because that call can lead back into closeEvent while
    // this one is still running.
    mExiting = true;
    // Must run before the login window closes, which closes the database connection and quits the
    // application.
    app::AutoBackup(app::autoBackupFolder(), app::databasePath(), QDate::currentDate());
    // The login window is the application's main window: closing it ends the program.
    app::closeLoginWindow();
    return true;
}

void TmainForm::showEvent(QShowEvent* event)
{
    // Openers are registered after the window is made; they count from here.
    refreshCommands();
    QMainWindow::showEvent(event);
}

void TmainForm::closeEvent(QCloseEvent* event)
{
    // A cancelled question gives false, and ignoring the event keeps the window open.
    if (exitSystem()) event->accept();
    else event->ignore();
}
