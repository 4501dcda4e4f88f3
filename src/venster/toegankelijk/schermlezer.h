// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers need beyond Qt's stock accessible interfaces: roles
// that Orca understands for our panels, windows and pictures, a press
// action on the pictures, and the notification role of Melding.

// Installs the accessibility factory, once per process; later calls do
// nothing. Call it before the first control is made.
void InstalleerSchermlezer();
