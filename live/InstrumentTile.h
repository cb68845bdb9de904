#pragma once

#include <QWidget>

// One value of the instrument view: its caption, the number as large as the tile allows, and
// its unit. Screen readers hear the caption as its name and the value in words as its
// description. A stale value is drawn in the palette's disabled text colour.
class CInstrumentTile : public QWidget
{
public:
    // The longest caption of the tiles side by side sizes the captions and units of all alike.
    CInstrumentTile(const QString& caption, const QString& longestCaption,
        const QString& widestNumber, QWidget* parent = nullptr);

    void Show(const QString& number, const QString& unit, const QString& words);
    void SetStale(bool stale);
    const QString& Number() const { return m_number; }
    const QString& Unit() const { return m_unit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QString m_longestCaption;
    // Sizes the number's font, so that it does not jump as the values change.
    QString m_widestNumber;
    QString m_number;
    QString m_unit;
    bool m_stale = false;
};
