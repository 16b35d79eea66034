#pragma once

#include <memory>

#include "toolkit/peers.h"

// The web peer of each control kind, one source file each (buttonpeer.cpp...).
std::unique_ptr<FormPeer> createWebFormPeer();
std::unique_ptr<ButtonPeer> createWebButtonPeer();
std::unique_ptr<CheckBoxPeer> createWebCheckBoxPeer();
std::unique_ptr<EditPeer> createWebEditPeer();
std::unique_ptr<LabelPeer> createWebLabelPeer();
std::unique_ptr<ListBoxPeer> createWebListBoxPeer();
std::unique_ptr<MemoPeer> createWebMemoPeer();
std::unique_ptr<PanelPeer> createWebPanelPeer();
