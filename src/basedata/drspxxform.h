#pragma once
// 导入商品信息: new goods of one category read from a workbook, opened from
// the goods hub's 导入.

#include "platform/ui/form.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TdrspxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TdrspxxForm(QWidget* parent = nullptr);

    // [商品类型].[编号] of the leaf category the goods get; 0 none chosen.
    qint32 CategoryId = 0;

    QLineEdit* Edit2;        // 商品类别
    QPushButton* BitBtn6;    // 选择商品类别
    QLineEdit* Edit1;        // 导入文件
    QPushButton* BitBtn2;    // 选择Execl文件
    QPushButton* BitBtn1;    // 导入
    QPushButton* BitBtn3;    // 取消

    QFrame* Panel1;          // the category picker
    QTreeWidget* TreeView1;
    QPushButton* BitBtn4;    // 确定
    QPushButton* BitBtn5;    // 取消

public slots:
    void BitBtn6Click();
    void BitBtn4Click();
    void TreeView1DblClick();
    void BitBtn5Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TdrspxxForm* drspxxForm;

namespace basedata {
// The goods hub's 导入: both boxes emptied, no category, the picker hidden.
void OpenGoodsImport();
} // namespace basedata
