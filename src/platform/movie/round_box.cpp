/*
 * Draws a rounded box through Qt Quick's software renderer. A change to the item's size, colours,
 * radius or border calls update(), after which Qt calls updatePaintNode(). That copies the present
 * values into a RoundBoxNode, whose render() paints them with the renderer's own QPainter. The
 * node works from its copy and never reads the item.
 */
#include "platform/movie/round_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace {

// An invalid bottomColor means a plain fill, and a borderWidth of 0 means no border.
struct Shape {
    QSizeF size;
    QColor color;
    QColor bottomColor;
    qreal radius = 0;
    QColor borderColor;
    qreal borderWidth = 0;
};

// Paints with the painter of the software scene graph, whose transform holds the stage's enlargement.
class RoundBoxNode : public QSGRenderNode {
public:
    explicit RoundBoxNode(QQuickWindow& window) : m_window(window) {}

    void Set(const Shape& shape) { m_shape = shape; }

    void render(const RenderState* state) override
    {
        QSGRendererInterface* const renderer = m_window.rendererInterface();
        auto* const painter =
            static_cast<QPainter*>(renderer->getResource(&m_window, QSGRendererInterface::PainterResource));
        // Only the software backend hands out a painter; under another one the box is left
        // undrawn.
        if (!painter)
            return;
        // The nodes painted after this one find the painter as it was.
        painter->save();
        // The clip must come before setTransform(): its region is in window coordinates already
        // and would otherwise be transformed as well.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);

        // At half the shorter side the border fills the box, so a width of 50 on a box of 100 by
        // 40 becomes 20.
        const qreal pen = std::min({m_shape.borderWidth, m_shape.size.width() / 2, m_shape.size.height() / 2});
        const bool bordered = pen > 0;
        // The pen is centred on the outline, so the outline moves inwards by half its width. With
        // a border of 4, a box of 100 by 40 is outlined from (2, 2) to (98, 38), and a radius of
        // 10 becomes 8, which keeps the outer edge at 10.
        const qreal inset = bordered ? pen / 2 : 0;
        const QRectF box = QRectF(QPointF(), m_shape.size).adjusted(inset, inset, -inset, -inset);
        const qreal radius =
            std::max(0.0, std::min({m_shape.radius, m_shape.size.width() / 2, m_shape.size.height() / 2}) - inset);
        painter->setPen(bordered ? QPen(m_shape.borderColor, pen) : QPen(Qt::NoPen));
        if (m_shape.bottomColor.isValid()) {
            QLinearGradient gradient(0, 0, 0, m_shape.size.height());
            gradient.setColorAt(0, m_shape.color);
            gradient.setColorAt(1, m_shape.bottomColor);
            painter->setBrush(gradient);
        } else {
            painter->setBrush(m_shape.color);
        }
        painter->drawRoundedRect(box, radius, radius);
        painter->restore();
    }

    StateFlags changedStates() const override { return {}; }
    // Promises that nothing is painted outside rect(), which holds because of the inset in
    // render().
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(), m_shape.size}; }

private:
    QQuickWindow& m_window;
    Shape m_shape;
};

} // namespace

// Setting either property switches the border on, and the other keeps its default: a colour alone
// gives a width of 1, a width alone gives black.
void RoundBoxBorder::SetColor(const QColor& color)
{
    m_color = color;
    m_set = true;
    emit changed();
}

void RoundBoxBorder::SetWidth(qreal width)
{
    m_width = width;
    m_set = true;
    emit changed();
}

RoundBox::RoundBox(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt would not call updatePaintNode().
    setFlag(ItemHasContents);
    connect(this, &RoundBox::changed, this, &QQuickItem::update);
    connect(&m_border, &RoundBoxBorder::changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void RoundBox::Register()
{
    // The static makes repeated calls harmless: the types are registered once.
    static const bool registered = [] {
        qmlRegisterType<RoundBox>("Setupmate.Drawing", 1, 0, "RoundBox");
        qmlRegisterAnonymousType<RoundBoxBorder>("Setupmate.Drawing", 1);
        return true;
    }();
    (void)registered;
}

QSGNode* RoundBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // An item that returns no node has to delete the old one itself.
    if (width() <= 0 || height() <= 0 || !window()) {
        delete old;
        return nullptr;
    }
    // The scene graph owns its nodes.
    auto* const node = old ? static_cast<RoundBoxNode*>(old) : new RoundBoxNode(*window());
    // A border that is not drawn is passed as width 0, which render() turns into no pen.
    node->Set({size(), m_color, m_bottomColor, m_radius, m_border.Color(), m_border.IsDrawn() ? m_border.Width() : 0});
    // A reused node is not repainted for its new values unless it is marked.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
