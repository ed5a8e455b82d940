#include "ControlKinds.h"

#include <vector>

#include "kinds/Bevel.h"
#include "kinds/Button.h"
#include "kinds/Gauge.h"
#include "kinds/Image.h"
#include "kinds/Label.h"
#include "kinds/Memo.h"
#include "kinds/Panel.h"

namespace vcl {
namespace {

// Every kind, one line each. Listed here rather than registering itself, as
// a static library leaves out the files nothing refers to.
const std::vector<ControlKind> &controlKinds()
{
    static const std::vector<ControlKind> kinds = {
        bevelKind(), buttonKind(), gaugeKind(), imageKind(), labelKind(), memoKind(), panelKind(),
    };
    return kinds;
}

}  // namespace

const ControlKind *kindNamed(const QString &name)
{
    for (const ControlKind &kind : controlKinds())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

const ControlKind *kindOfClass(const QString &className)
{
    for (const ControlKind &kind : controlKinds())
        if (className == QLatin1String(kind.type->className()))
            return &kind;
    return nullptr;
}

}  // namespace vcl
