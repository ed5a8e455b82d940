// The controls that window definitions are made of: each kind in a file
// pair of its own under kinds/, listed in ControlKinds.cpp.
#pragma once

#include "kinds/Bevel.h"
#include "kinds/Button.h"
#include "kinds/Gauge.h"
#include "kinds/Image.h"
#include "kinds/Label.h"
#include "kinds/Memo.h"
#include "kinds/Panel.h"
