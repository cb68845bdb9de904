#pragma once

class QString;
class QWidget;

// A modal warning with one OK button and the application title as caption.
void ShowWarning(QWidget* parent, const QString& text);
