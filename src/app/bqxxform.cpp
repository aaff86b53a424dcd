#include "app/bqxxform.h"

#include "app/splashform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TbqxxForm* bqxxForm = nullptr;

void TbqxxForm::showEvent(QShowEvent* event)
{
    // Drawn when the box is first opened, not while the program starts.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(TsplashForm::picture(false).scaledToWidth(400, Qt::SmoothTransformation));
    ui::Form::showEvent(event);
}

TbqxxForm::TbqxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("bqxxForm");
    setWindowTitle(QStringLiteral("版权信息"));
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // The division comes last: 400 * 228 / 500 is 182 in whole numbers, while 228 / 500 worked out
    // first would give a height of 0.
    Image1->setFixedSize(400, 400 * 228 / 500);
    layout->addWidget(Image1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "沃岚母婴用品店管理系统 6.2版\n\n"
        "本软件供母婴用品店日常经营使用：商品、采购、零售、批发、会员、库存、统计与财务。\n\n"
        "本软件的程序与文档受著作权保护。未经许可，不得复制、修改或传播本软件的任何部分。\n"
        "数据文件归使用单位所有，请定期备份。"));
    layout->addWidget(Memo1);
    resize(420, 360);
}

namespace app {

void ShowCopyrightBox()
{
    bqxxForm->showModal();
}

} // namespace app
