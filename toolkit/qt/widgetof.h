#pragma once

class QWidget;
class TControl;

// The widget that draws a control on the Qt backend: for the tests, and for
// code that needs Qt's own view of a control.
QWidget* widgetOf(const TControl& control);
