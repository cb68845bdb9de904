/*
 * Scales each axis by its own box side over the extent, so a box that is not square stretches the
 * picture, and flips y, since pixels grow downward and logical y upward. Results round to the
 * nearest whole unit, so going there and back may shift a point slightly.
 */
#include "BoxMapping.h"

#include <QtGlobal>
#include <algorithm>

CBoxMapping::CBoxMapping(const QPoint& offset, const QSize& size, int extent)
    : m_offset(offset)
    , m_size(size)
    , m_extent(extent)
{ }

QPoint CBoxMapping::ToDevice(const SCornerPoint& logical) const
{
    // In a box 400 pixels high at offset 0 with an extent of 4000, y 1000 lands on 400 - 100 = row
    // 300.
    const double w = m_size.width(), h = m_size.height();
    return {m_offset.x() + qRound(logical.x * w / m_extent),
        m_offset.y() + m_size.height() - qRound(logical.y * h / m_extent)};
}

SCornerPoint CBoxMapping::ToLogical(const QPoint& device) const
{
    // The box's width and height are divisors here, so neither may be zero.
    const double e = m_extent;
    return {qRound((device.x() - m_offset.x()) * e / m_size.width()),
        qRound((m_offset.y() + m_size.height() - device.y()) * e / m_size.height())};
}

QRect CBoxMapping::ToDevice(const SLogicalRect& logical) const
{
    const QPoint a = ToDevice(logical.left, logical.top);
    const QPoint b = ToDevice(logical.right, logical.bottom);
    // Right and bottom edges are exclusive, as the logical rectangle's.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

int CBoxMapping::WidthToDevice(int logicalWidth) const
{
    return std::max(1, qRound(double(logicalWidth) * m_size.width() / m_extent));
}

QSize CBoxMapping::SizeToLogical(const QSize& device) const
{
    const double e = m_extent;
    return {
        qRound(device.width() * e / m_size.width()), qRound(device.height() * e / m_size.height())};
}
