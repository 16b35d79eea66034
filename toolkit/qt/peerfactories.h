#pragma once

#include <memory>

#include "toolkit/peers.h"

// The Qt peer of each control kind, one source file each (buttonpeer.cpp...).
std::unique_ptr<FormPeer> createQtFormPeer();
std::unique_ptr<ButtonPeer> createQtButtonPeer();
std::unique_ptr<CheckBoxPeer> createQtCheckBoxPeer();
std::unique_ptr<EditPeer> createQtEditPeer();
std::unique_ptr<LabelPeer> createQtLabelPeer();
std::unique_ptr<ListBoxPeer> createQtListBoxPeer();
std::unique_ptr<MemoPeer> createQtMemoPeer();
std::unique_ptr<PanelPeer> createQtPanelPeer();
