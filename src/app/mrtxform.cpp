/*
 * Builds the daily reminder window and decides whether it has to appear at all. ShowDueReminders
 * rebuilds the reminder list, then opens two datasets shared through app/datasets.h, which feed
 * the two grids while the window runs modally. When both come up empty it closes them and shows
 * nothing. The close button stores the check box before it accepts the dialog, and formClose
 * closes the same two datasets.
 */
#include "app/mrtxform.h"

#include "app/datasets.h"
#include "app/vekoraldmform.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TmrtxForm* mrtxForm = nullptr;

namespace {

QPixmap bellPicture()
{
    QPixmap pm(48, 48);
    // A new QPixmap has undefined contents, so it must be cleared before anything is painted on
    // it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bell;
    bell.moveTo(10, 36);
    bell.cubicTo(14, 30, 12, 12, 24, 10);
    bell.cubicTo(36, 12, 34, 30, 38, 36);
    bell.closeSubpath();
    p.setPen(QPen(QColor(160, 110, 20), 2));
    p.setBrush(QColor(250, 200, 60));
    p.drawPath(bell);
    // Drawn after the body so that it lies over the rim: it spans y 35 to 43 and the rim is at 36.
    p.drawEllipse(QPointF(24, 39), 4, 4);
    p.drawEllipse(QPointF(24, 8), 2, 2);
    return pm;
}

} // namespace

TmrtxForm::TmrtxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("mrtxForm");
    setWindowTitle(QStringLiteral("每日提醒"));
    resize(560, 360);
    auto* outer = new QHBoxLayout(this);
    auto* strip = new QWidget(this);
    strip->setAutoFillBackground(true);
    strip->setStyleSheet("background-color: rgb(200,200,200);");
    // The fixed width keeps the tabs from moving sideways each time the blinking picture is
    // hidden.
    strip->setFixedWidth(64);
    auto* stripLayout = new QVBoxLayout(strip);
    Image1 = new QLabel(strip);
    Image1->setObjectName("Image1");
    Image1->setPixmap(bellPicture());
    Image1->setFixedSize(48, 48);
    stripLayout->addWidget(Image1);
    stripLayout->addStretch();
    outer->addWidget(strip);

    auto* right = new QVBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setDocumentMode(true);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid2 = new ui::DBGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    PageControl1->addTab(DBGrid1, QStringLiteral("到期提醒"));
    PageControl1->addTab(DBGrid2, QStringLiteral("事件提醒"));
    right->addWidget(PageControl1);
    auto* bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("每次运行显示"), this);
    CheckBox1->setObjectName("CheckBox1");
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn1->setObjectName("BitBtn1");
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    right->addLayout(bottom);
    outer->addLayout(right);

    Timer1 = new QTimer(this);
    Timer1->setInterval(600);
    connect(Timer1, &QTimer::timeout, this, &TmrtxForm::Timer1Timer);
    // Runs from construction on, not just while the window is shown.
    Timer1->start();
    connect(BitBtn1, &QPushButton::clicked, this, &TmrtxForm::BitBtn1Click);
}

void TmrtxForm::Timer1Timer()
{
    // isVisible() is also false while the window itself is hidden, so ticks in that time leave the
    // picture set to show.
    Image1->setVisible(!Image1->isVisible());
}

bool TmrtxForm::ShowDueReminders(const app::ReminderSettings& settings, const QDate& today)
{
    // Must come before the datasets are opened, or they would read the list as it was before the
    // rebuild.
    app::RebuildDailyReminders(settings, today);
    db::Dataset* events = app::ADODS_mrtx();
    db::Dataset* expiring = app::ADOQ_mrdqtx();
    events->close();
    events->open();
    expiring->close();
    expiring->setParam("txsj", today);
    expiring->open();
    // One non-empty dataset is enough to show the window; the other tab then has an empty grid.
    if (events->isEmpty() && expiring->isEmpty()) {
        events->close();
        expiring->close();
        return false;
    }
    DBGrid1->setDataset(expiring);
    DBGrid1->setColumnWidths({60, 60, 110, 70});
    DBGrid2->setDataset(events);
    DBGrid2->setColumnWidths({60, 60, 70, 110});
    // Ticked at each showing, whatever was stored before; the operator has to untick it each time
    // to store false.
    CheckBox1->setChecked(true);
    PageControl1->setCurrentIndex(0);
    showModal();
    return true;
}

void TmrtxForm::BitBtn1Click()
{
    ui::guarded([&] {
        // There is no where clause, so every row of the table gets the same value. If the update
        // raises, accept() is not reached and the window stays open.
        vekoralDMForm->ADOQ_change->run("update [提醒项目] set [每日提醒]=:mrtx", {{"mrtx", CheckBox1->isChecked()}});
        accept();
    });
}

void TmrtxForm::formClose()
{
    app::ADODS_mrtx()->close();
    app::ADOQ_mrdqtx()->close();
}
