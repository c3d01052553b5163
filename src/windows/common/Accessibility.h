// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

class QWidget;

namespace ostrelin::ui
{

// What a screen reader hears for one control of one window. The name and the description are
// written in French, each marked QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "...") so that
// the catalogues hold them; they are read in the language in use.
struct AccessibleEntry {
    const char* window;      // the window's objectName ("TfrmMain"), or "*" for any window
    const char* control;     // the control's objectName
    const char* name;        // accessible name, in French
    const char* description; // description in French, or nullptr when the name says enough
    bool result = false;     // a field the program writes: its content is part of what is read
};

// Gives the documented controls of a window their accessible names and descriptions in the
// language in use, looked up by the objectNames of the window and of each control, so that the
// program can be used with a screen reader over AT-SPI. Each window calls it once, at the end of
// its construction, when its controls exist and carry their names; when the user switches the
// language, the window's controls are given their names again in the new language, after the
// window and its controls have put their own texts in it.
//
// - Buttons, boxes, edit boxes, group boxes and grids get a fixed name (and a description
//   where the caption is not enough: what a command does, the valid range of a value).
// - A result field (a label the program writes) is read as its name followed by its current
//   text ("Troyer Rating du parcours : 31,25"), and every change of its text is announced to the
//   screen reader as a name change, without the window doing anything more than setText().
// - A grid's description ends with its column headings, taken from the model's horizontal
//   headings, or from its first row when the headings are kept there; cells are announced with
//   their column heading by Qt when the model gives them as header data.
// Static labels keep their own text as their name. Controls without an entry are left as
// they are.
void ApplyAccessibility(QWidget& window);

// A name or description of the tables in the language in use.
QString AccessibleText(const char* french);

// The entry for a control of a window (nullptr when there is none): the window's own entry
// first, then one shared by every window.
const AccessibleEntry* FindAccessibleEntry(const QString& window, const QString& control);

// Every entry of every window's table, the shared ones first. Defined with the table of the
// program's windows, at start-up.
std::span<const AccessibleEntry> AccessibleEntries();

// What a result field is called, set by ApplyAccessibility; empty for other widgets.
QString ResultFieldCaption(const QWidget& widget);

} // namespace ostrelin::ui
