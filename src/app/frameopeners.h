#pragma once
// What the frame's commands and toolbar buttons do after their right check.

namespace app {

void OpenOperatorRights();     // 操作权限
void OpenPasswordChange();     // 更改密码
void OpenShopInformation();    // 用户信息
void OpenShiftChange();        // 换班登录
void ShowCopyrightBox();       // 版权信息
void ShowIntroductionBox();    // 系统介绍

} // namespace app
