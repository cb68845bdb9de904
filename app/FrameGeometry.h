#pragma once

#include <QByteArray>

class QWidget;

// Restores a window's place and size from the bytes of QWidget::saveGeometry(), unless they are
// damaged, put the window's middle on no screen, or leave it less than half of the size that fits
// its contents; false, with the window left as it was, then.
bool RestoreFrameGeometry(QWidget& frame, const QByteArray& geometry);
