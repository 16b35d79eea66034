#pragma once

// A window for the focus rules: a disabled edit first, a panel whose buttons
// are declared against their tab order, an edit after it and a hidden one
// last. The focus starts at First; Tab walks First, Second, Last.
inline const char* const focusWindow = "TTestForm Form9\n"
                                "    width = 300\n"
                                "    height = 200\n"
                                "TEdit Off\n"
                                "    enabled = false\n"
                                "    tabOrder = 0\n"
                                "TPanel Panel1\n"
                                "    left = 0\n"
                                "    top = 100\n"
                                "    width = 200\n"
                                "    height = 60\n"
                                "    tabOrder = 1\n"
                                "TButton Second in Panel1\n"
                                "    tabOrder = 1\n"
                                "TButton First in Panel1\n"
                                "    tabOrder = 0\n"
                                "TEdit Last\n"
                                "    tabOrder = 2\n"
                                "TEdit Hidden\n"
                                "    visible = false\n"
                                "    tabOrder = 3\n";
