#pragma once

#include <QAccessible>

class QWidget;

// Gives a widget the role under which assistive technology presents it, for
// widgets whose Qt class alone says too little: a window built from a plain
// QWidget would otherwise be a "filler", a panel a bare "frame".
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
