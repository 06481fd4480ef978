#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QRadioButton>

namespace tk {

// A captioned frame of radio buttons in one or more columns, laid out as the
// windows were designed: the items share the frame's height evenly below the
// caption; a click anywhere on an item's share selects it. Its click event
// fires only when the user changes the selection.
// Tab reaches the selected item only; the arrow keys move between items.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &caption, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    // The selected item counted from 0, or -1.
    int itemIndex() const;
    // Selects an item as the program does: no click event.
    void setItemIndex(int index);

    int count() const { return int(m_buttons.size()); }
    QRadioButton *button(int index) const { return m_buttons.at(index); }

Q_SIGNALS:
    void click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void arrangeButtons();
    void updateTabStops();

    QList<QRadioButton *> m_buttons;
    QButtonGroup m_group;
    int m_columns;
    bool m_settingIndex = false;
};

// A radio button of a group of its own (the siblings under one parent):
// its click event fires when it becomes selected, and a click anywhere on it
// selects it. One without a caption that is lower than the style's indicator
// (such as 17 x 9) draws a smaller indicator that fits its height.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);

Q_SIGNALS:
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool isSmall() const;
};

} // namespace tk
