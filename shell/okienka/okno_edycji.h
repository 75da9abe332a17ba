#pragma once

class QWidget;

/// Shows the page about this edition, when the html folder has one. Before the about box it has a button and is
/// waited for; at start it goes by itself after five seconds. Any key or click closes it.
void PokazEdycje(bool oProgramie, QWidget* rodzic = nullptr);

/// Null when the page is not shown.
QWidget* OknoEdycji();
