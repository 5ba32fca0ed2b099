#pragma once

#include <QColor>
#include <QQuickItem>

// The border of a RoundBox, drawn inside its edges. As a Rectangle's, there is none until its colour or width is set.
class RoundBoxBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)
    Q_PROPERTY(qreal width READ Width WRITE SetWidth NOTIFY changed)

public:
    QColor Color() const { return m_color; }
    qreal Width() const { return m_width; }
    void SetColor(const QColor& color);
    void SetWidth(qreal width);
    bool IsDrawn() const { return m_set && m_width > 0 && m_color.alpha() > 0; }

signals:
    void changed();

private:
    QColor m_color = Qt::black;
    qreal m_width = 1;
    bool m_set = false;
};

// A rectangle with rounded corners that the movie's stage draws at the size on screen, however much it is enlarged:
// a Rectangle of Qt Quick's own puts its corners together from small pictures, which show seams once scaled.
// It takes a Rectangle's color, radius and border, and a gradient from `color` at the top to `bottomColor`. Of an
// Item's properties, those that came in later versions of Qt Quick, such as activeFocusOnTab, are missing: put it in an
// Item.
class RoundBox : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY changed)
    Q_PROPERTY(RoundBoxBorder* border READ Border CONSTANT)

public:
    explicit RoundBox(QQuickItem* parent = nullptr);

    // Makes the type known to the movies as "RoundBox" of "Setupmate.Drawing".
    static void Register();

    RoundBoxBorder* Border() { return &m_border; }

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor m_color = Qt::white;
    QColor m_bottomColor;
    qreal m_radius = 0;
    RoundBoxBorder m_border;
};
