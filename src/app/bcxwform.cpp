/*
 * Puts a question with three answers to the operator and hands the answer back as a number.
 * AskSaveChoice sets the text, zeroes SaveChoice and runs the one shared window modally. Each
 * button's slot stores its number before it ends the dialog, so the number is ready when showModal
 * returns. bcxwForm must point to a constructed window before the first call.
 */
#include "app/bcxwform.h"

#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TbcxwForm* bcxwForm = nullptr;

namespace {

// A question mark on a blue disc.
QPixmap questionPicture()
{
    QPixmap pm(32, 32);
    // A new pixmap holds undefined pixels; without this fill the corners outside the disc would
    // show them.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 140), 1.5));
    p.setBrush(QColor(60, 120, 210));
    // The inset leaves room for the outline: the circle runs from 1.5 to 30.5 and half the pen
    // adds 0.75, so it ends at 31.25, inside the 32 pixels.
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QPen mark(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(11.5, 12.0);
    path.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12.0);
    path.cubicTo(20.5, 15.5, 16.0, 15.5, 16.0, 19.5);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16.0, 24.5), 2.0, 2.0);
    return pm;
}

} // namespace

TbcxwForm::TbcxwForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("bcxwForm");
    setWindowTitle(QStringLiteral("系统提示"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(32, 32);
    Image1->setPixmap(questionPicture());
    // The picture blinks without the question moving.
    QSizePolicy keep = Image1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Image1->setSizePolicy(keep);
    Label1 = new QLabel(QStringLiteral("所选商品还未保存，是否保存？"), this);
    Label1->setObjectName("Label1");
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(Label1, 1);
    layout->addLayout(top);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("是"));
    BitBtn1->setDefault(true);
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("否"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("取消"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2, BitBtn3}));
    connect(BitBtn1, &QPushButton::clicked, this, &TbcxwForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TbcxwForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TbcxwForm::BitBtn3Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(600);
    connect(Timer1, &QTimer::timeout, this, &TbcxwForm::Timer1Timer);
    Timer1->start();
    SaveChoice = 0;
}

void TbcxwForm::BitBtn1Click()
{
    SaveChoice = 1;
    accept();
}

void TbcxwForm::BitBtn2Click()
{
    SaveChoice = 2;
    accept();
}

void TbcxwForm::BitBtn3Click()
{
    // AskSaveChoice ignores how the dialog ended, so this 3 is what tells 取消 from the close box,
    // which leaves 0.
    SaveChoice = 3;
    reject();
}

void TbcxwForm::Timer1Timer()
{
    // isVisible is also false while the window itself is closed, so ticks then only mark the
    // picture to be shown at the next opening.
    Image1->setVisible(!Image1->isVisible());
}

namespace app {

int AskSaveChoice(const QString& question)
{
    bcxwForm->Label1->setText(question);
    // The window is reused: without this, the close box would return the answer to an earlier
    // question, perhaps 1 for save.
    bcxwForm->SaveChoice = 0;
    bcxwForm->showModal();
    return bcxwForm->SaveChoice;
}

} // namespace app
