#pragma once
// A print preview opened while modal windows are open: it belongs to the
// top one still open, stands in front of it with the keys and takes an
// operator's click at once.

#include "app/wolapreview.h"
#include "platform/ui/pageview.h"
#include "scriptedhook.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

inline void expectPreviewAnswers(TWolaPreview* preview, QWidget* owner)
{
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), owner);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(preview, 1000)) << "the keys stay elsewhere";
    const int zoom = preview->QRPreview1->zoom();
    operatorClick(preview->ToolButton3);   // 1:1
    EXPECT_EQ(preview->QRPreview1->zoom(), 100) << "the click was blocked (zoom " << zoom << ")";
}
