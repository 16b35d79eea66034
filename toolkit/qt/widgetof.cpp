/*
 * Cross-casts a control's peer to WidgetHolder; a peer without one throws std::bad_cast.
 */
#include "toolkit/qt/widgetof.h"

#include "toolkit/control.h"
#include "toolkit/qt/widgetpeer.h"

QWidget* widgetOf(const TControl& control)
{
    return dynamic_cast<const WidgetHolder&>(control.peer()).widget();
}
