/*
 * Edits the extra barcodes of one goods in a scratch dataset, so nothing here touches the saved
 * goods. EditBarcodes fills the scratch from the caller's list, shows the window modally and
 * returns the outcome. While it is open, 添加 hands over to the scan dialog, which writes into the
 * same scratch, and 删除 works on that scratch directly. 确定 reads the scratch back into Barcodes
 * before accepting, and closing the window closes the dataset.
 */
#include "basedata/sptmszform.h"

#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "basedata/sptmxxform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TsptmszForm* sptmszForm = nullptr;

namespace {

QLabel* value(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

TsptmszForm::TsptmszForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("sptmszForm");
    setWindowTitle(QStringLiteral("商品其它条码设置（一品多码）"));
    auto* layout = new QVBoxLayout(this);

    auto* goods = new QGroupBox(QStringLiteral("商品信息"), this);
    auto* grid = new QGridLayout(goods);
    Label5 = value(goods, "Label5");
    Label6 = value(goods, "Label6");
    Label7 = value(goods, "Label7");
    Label8 = value(goods, "Label8");
    const char* const captions[] = {"商品编号：", "商品名称：", "规格型号：", "颜色："};
    QLabel* values[] = {Label5, Label6, Label7, Label8};
    // Two caption and value pairs per row: i = 3 gives row 1 with the caption in column 2 and its
    // value in column 3.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), goods), i / 2, (i % 2) * 2);
        grid->addWidget(values[i], i / 2, (i % 2) * 2 + 1);
    }
    layout->addWidget(goods);

    auto* others = new QGroupBox(QStringLiteral("商品的其它条码"), this);
    auto* list = new QVBoxLayout(others);
    DBGrid1 = new ui::DBGrid(others);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(basedata::ADODS_tmpsptm());
    list->addWidget(DBGrid1);
    layout->addWidget(others, 1);

    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("添加"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("删除"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("确定"));
    BitBtn4 = ui::makeButton(this, "BitBtn4", QStringLiteral("退出"));
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2, BitBtn3, BitBtn4}));
    setFixedSize(380, 360);

    connect(BitBtn1, &QPushButton::clicked, this, &TsptmszForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsptmszForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TsptmszForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TsptmszForm::BitBtn4Click);
}

// The dataset is closed first so that reopening it reads the lines just written. The first column
// gets width 0 and stays out of sight; the second takes 306.
void TsptmszForm::ShowScratchList()
{
    db::Dataset* scratch = basedata::ADODS_tmpsptm();
    scratch->close();
    scratch->open();
    DBGrid1->setColumnWidths({0, 306});
}

void TsptmszForm::BitBtn1Click()
{
    basedata::ScanBarcodes();
}

void TsptmszForm::BitBtn2Click()
{
    db::Dataset* scratch = basedata::ADODS_tmpsptm();
    // Deletion needs a current line, so a closed or empty scratch makes the button do nothing.
    if (!scratch->isOpen() || scratch->isEmpty()) return;
    ui::guarded([scratch] { basedata::DeleteBarcodeLine(scratch); });
}

void TsptmszForm::BitBtn3Click()
{
    // Barcodes must be filled before accept, because EditBarcodes returns it as soon as the modal
    // loop ends. If the read fails, the window stays open with its lines.
    if (!ui::guarded([this] { Barcodes = basedata::ReadBarcodeScratch(); })) return;
    accept();
}

void TsptmszForm::BitBtn4Click()
{
    reject();
}

void TsptmszForm::formClose()
{
    basedata::ADODS_tmpsptm()->close();
}

namespace basedata {

// The scratch is filled before ShowScratchList reopens it. An empty list and nullopt mean
// different things to the caller: the first is 确定 with no lines left, the second leaves the
// earlier barcodes as they were.
std::optional<QStringList> EditBarcodes(const BarcodeOwner& goods, const QStringList& barcodes)
{
    TsptmszForm* f = sptmszForm;
    FillBarcodeScratch(barcodes);
    f->ShowScratchList();
    f->Label5->setText(goods.number);
    f->Label6->setText(goods.name);
    f->Label7->setText(goods.model);
    f->Label8->setText(goods.colour);
    if (f->showModal() != QDialog::Accepted) return std::nullopt;
    return f->Barcodes;
}

} // namespace basedata
