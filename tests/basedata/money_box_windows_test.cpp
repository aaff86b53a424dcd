/*
 * Checks that an amount box refuses digits beyond its limits with a message, and that the supplier
 * and its opening document store exactly the amount left showing.
 */
#include "basedata/ghsszsform.h"
#include "platform/ui/currencyedit.h"
#include "shopfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(MoneyBoxWindow, WhatTheBoxRefusesIsNotStoredAndWhatItShowsIs)
{
    ShopFixture s;
    s.hook.onModal<TghsszsForm>([&](TghsszsForm* e) {
        e->Edit1->setText("贝亲");
        ui::CurrencyEdit* payable = e->CurrencyEdit1;
        payable->clear();
        // The thirteenth digit is refused, leaving 123456789012. Then .99 is accepted and the
        // third decimal refused. Each message quotes the text as it would have become.
        QTest::keyClicks(payable, "1234567890123");
        EXPECT_EQ(s.hook.lastText(), "“1234567890123”不是有效的数字！");
        QTest::keyClicks(payable, ".999");
        EXPECT_EQ(s.hook.lastText(), "“123456789012.999”不是有效的数字！");
        EXPECT_EQ(s.hook.messages.size(), 2u);
        EXPECT_EQ(payable->text(), "123456789012.99");
        e->BitBtn1->click();
    });
    basedata::OpenSupplierEditorForAdd(basedata::SupplierEditorCaller::SupplierList);
    EXPECT_EQ(s.hook.messages.size(), 2u);
    EXPECT_EQ(s.value("select [我方应付金额] from [供货商] where [供货商名称]='贝亲'").toDouble(), 123456789012.99);
    EXPECT_EQ(s.value("select [欠款金额] from [单据汇总] where [客户名称]='贝亲'").toDouble(), 123456789012.99);
}
