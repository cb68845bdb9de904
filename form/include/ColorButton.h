#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;

// A push button that draws itself: a solid face, a bevel of grey lines whose depth and direction
// follow a signed width, a coloured caption, a pressed look, a focus rectangle and a disabled look.
// The bevel's greys and the focus rectangle's dots may be tinted, as by night.
class CColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CColorButton(const QString& caption, QWidget* parent = nullptr);

    // bevelWidth: the number of bevel levels; positive is raised, negative sunken, 0 none.
    void SetColors(
        const QColor& face, const QColor& text, const QColor& disabledText, int bevelWidth);
    // White, the default, leaves the greys grey.
    void SetBevelTint(const QColor& tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum StateFlag { Focus = 0x1, Selected = 0x2, Disabled = 0x4 };
    Q_DECLARE_FLAGS(State, StateFlag)

    void DrawItem(QPainter& painter, const QRect& itemRect, State state) const;
    void FillFace(QPainter& painter, QRect rect, QColor colour) const;
    void DrawBevel(QPainter& painter, QRect rect, int width) const;
    void DrawEdgeLine(QPainter& painter, int x1, int y1, int x2, int y2, QColor colour) const;
    void DrawFaceText(QPainter& painter, QRect rect, QString text, QColor colour) const;
    void DrawFocusRect(QPainter& painter, QRect rect) const;

    QColor m_textColor = Qt::black;
    QColor m_faceColor = Qt::lightGray;
    QColor m_disabledTextColor = Qt::gray;
    int m_bevelWidth = 0;
    QColor m_bevelTint = Qt::white;
};
