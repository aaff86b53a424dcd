#pragma once
// The member tests' windows: the program's windows on a fresh shop, with
// the member rows and counts at hand.

#include "membershop.h"
#include "shopwindows.h"

using MemberWindows = WindowsFixture;
