/*
 * Implements the painted widgets that stand for a window's elements: a clickable picture that can
 * load lazily, a plate or lamp shape, a ring frame, a progress gauge and a paint box backed by an
 * image. The paint box treats all drawing done in one turn of the event loop as a frame.
 * BeginFrame opens the frame and queues FinishFrame on a zero timer, and each call is recorded as
 * bytes in ops_ so the frame can be compared with the last one. Copies of pixmaps go straight into
 * the image. Lines, cell frames and banners go to an overlay layer, which is blended over the
 * copies when a copy follows them, when the frame ends or when the widget paints. If a frame
 * repeats a copies-only frame that covered the whole surface, its copies are held back and no
 * repaint is asked for.
 */
#include "qt/element_widgets.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogue/element_builders.h"
#include "qt/fonts.h"
#include "qt/look_paint.h"

namespace tarvolenka::qt {

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

PictureWidget::PictureWidget(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch) {}

void PictureWidget::SetPixmap(const QPixmap& pixmap) {
  // The pending loader is dropped so that a later pixmap() call cannot replace this picture with
  // the loaded one.
  load_ = nullptr;
  pixmap_ = pixmap;
  // Without stretch, the widget takes the picture's logical size: a 200x100 pixmap at ratio 2
  // resizes it to 100x50.
  if (!stretch_ && !pixmap.isNull()) resize(pixmap.deviceIndependentSize().toSize());
  update();
}

void PictureWidget::SetPixmapSource(QSize logicalSize, std::function<QPixmap()> load) {
  pixmap_ = QPixmap();
  load_ = std::move(load);
  // The size comes from the caller because no pixmap exists yet to measure.
  if (!stretch_) resize(logicalSize);
  update();
}

const QPixmap& PictureWidget::pixmap() const {
  // Though const, the first call runs the loader once and caches the result in the mutable fields;
  // the loader is then cleared, so it never runs twice for one source.
  if (load_) {
    pixmap_ = load_();
    load_ = nullptr;
  }
  return pixmap_;
}

void PictureWidget::SetFaded(bool faded) {
  if (faded == faded_) return;
  faded_ = faded;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  // Painting is what triggers the lazy load; a null picture paints nothing.
  const QPixmap& pixmap = this->pixmap();
  if (pixmap.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (faded_) p.setOpacity(0.45);
  if (stretch_)
    p.drawPixmap(rect(), pixmap);
  else
    p.drawPixmap(0, 0, pixmap);
}

void PictureWidget::mousePressEvent(QMouseEvent* e) {
  click_.Press(*e);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
  // onClick fires only when a handler is set and the gesture, given the widget's rect, reports the
  // release as a click.
  if (click_.Release(*e, rect()) && onClick) onClick();
}

ShapeWidget::ShapeWidget(QWidget* parent, Rgb colour, bool rounded)
    : QWidget(parent), colour_(ToQColor(colour)), rounded_(rounded) {
  // Mouse events pass through to whatever lies beneath the shape.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const Rgb base{static_cast<std::uint8_t>(colour_.red()),
                 static_cast<std::uint8_t>(colour_.green()),
                 static_cast<std::uint8_t>(colour_.blue())};
  if (!rounded_) {
    // The corner radius is a third of the height, capped at 6: a 12-pixel bar gets radius 4.
    PaintPlate(p, QRectF(rect()), base, std::min(6.0, height() / 3.0));
    return;
  }
  // A rounded shape is a lamp: a warm glow round a bright lit body.
  const QRectF r = QRectF(rect());
  // Six inset rounded rects, each of alpha 28, overlap so the glow is strongest toward the middle,
  // where all six layers stack.
  for (int i = 0; i < 6; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60, 28));
    p.drawRoundedRect(r.adjusted(i, i, -i, -i), 16 - i, 16 - i);
  }
  // The gradient runs from a pale centre to the stored colour at 0.6 of the width, so the edge
  // shows the element's own colour.
  QRadialGradient g(r.center(), r.width() * 0.6);
  g.setColorAt(0, QColor(255, 250, 200));
  g.setColorAt(0.5, QColor(255, 190, 40));
  g.setColorAt(1, colour_);
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 20, 0), 1.5));
  p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 11, 11);
}

void ShapeWidget::showEvent(QShowEvent*) {
  // Shapes that light up lead the chasing bulbs the window paints round them.
  if (parentWidget() != nullptr) parentWidget()->update();
}

void ShapeWidget::hideEvent(QHideEvent*) {
  if (parentWidget() != nullptr) parentWidget()->update();
}

RingWidget::RingWidget(QWidget* parent, Rgb colour) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette pal = palette();
  // The colour is kept in the palette rather than a field, so a later palette change recolours the
  // ring on its next paint.
  pal.setColor(QPalette::Window, ToQColor(colour));
  setPalette(pal);
}

void RingWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor gold = palette().color(QPalette::Window);
  const QRectF r = QRectF(rect());
  // A broad band of the colour, lit along its top, between dark edges that part it from the
  // art's own gold.
  const qreal edge = kRingMargin;
  // The path is inset by half the pen width, so the stroke of width `edge` lies wholly inside the
  // widget.
  const QRectF path = r.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x3a, 0x1d, 0x0c), edge));
  p.drawRoundedRect(path, 9, 9);
  QLinearGradient band(r.topLeft(), r.bottomLeft());
  band.setColorAt(0, gold.lighter(130));
  band.setColorAt(0.5, gold);
  band.setColorAt(1, gold.darker(120));
  // This pen is 3 narrower than the dark one, leaving a 1.5-pixel dark line on each side of the
  // band.
  p.setPen(QPen(QBrush(band), edge - 3));
  p.drawRoundedRect(path, 9, 9);
}

GaugeWidget::GaugeWidget(QWidget* parent, Rgb background, Rgb bar)
    : QWidget(parent), background_(ToQColor(background)), bar_(ToQColor(bar)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeWidget::SetPosition(int position) {
  // Out-of-range values are clamped (150 becomes 100), and an unchanged position causes no
  // repaint.
  position = std::clamp(position, 0, 100);
  if (position == position_) return;
  position_ = position;
  update();
}

void GaugeWidget::paintEvent(QPaintEvent*) {
  // A wooden frame like the counter panels', a sunken trough in the background colour and a
  // glossy bar in the bar colour.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The 0.75 inset keeps the 1.5-wide pen inside the widget.
  const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
  QLinearGradient wood(r.topLeft(), r.bottomLeft());
  wood.setColorAt(0, QColor(0x9a, 0x5e, 0x2c));
  wood.setColorAt(0.5, QColor(0x77, 0x42, 0x18));
  wood.setColorAt(1, QColor(0x52, 0x29, 0x0c));
  p.setPen(QPen(QColor(0x3a, 0x1d, 0x0c), 1.5));
  p.setBrush(wood);
  p.drawRoundedRect(r, 10, 10);
  const QRectF trough = r.adjusted(5, 5, -5, -5);
  QLinearGradient well(trough.topLeft(), trough.bottomLeft());
  well.setColorAt(0, background_.darker(220));
  well.setColorAt(0.3, background_.darker(130));
  well.setColorAt(1, background_);
  p.setPen(QPen(QColor(0x2a, 0x12, 0x04), 1));
  p.setBrush(well);
  p.drawRoundedRect(trough, 7, 7);
  if (position_ > 0) {
    QRectF bar = trough.adjusted(1.5, 1.5, -1.5, -1.5);
    // The bar width is scaled by the position: an inner width of 200 at position 25 gives 50.
    bar.setWidth(bar.width() * position_ / 100);
    QLinearGradient shine(bar.topLeft(), bar.bottomLeft());
    shine.setColorAt(0, bar_.lighter(170));
    shine.setColorAt(0.45, bar_);
    shine.setColorAt(1, bar_.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(bar, 6, 6);
    p.setBrush(QColor(255, 255, 255, 90));
    // The shine strip is 4 high and inset by 3 on each side; its width is clamped at 0 for very
    // short bars.
    p.drawRoundedRect(QRectF(bar.left() + 3, bar.top() + 2, std::max(0.0, bar.width() - 6), 4), 2,
                      2);
  }
}

PaintBoxWidget::PaintBoxWidget(QWidget* parent, Rgb background, QSize size, qreal dpr)
    : QWidget(parent), logicalSize_(size), dpr_(dpr), background_(ToQColor(background)) {
  // paintEvent fills every exposed pixel from the image, so Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage& PaintBoxWidget::Surface() {
  if (image_.isNull()) {
    // The image is sized in device pixels: a 300x200 box at ratio 1.5 is 450x300.
    image_ = QImage(logicalSize_ * dpr_, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr_);
    image_.fill(background_);
  }
  return image_;
}

void PaintBoxWidget::BeginFrame() {
  // The call is idempotent within a frame; the zero-delay timer runs FinishFrame once control
  // returns to the event loop.
  if (framing_) return;
  framing_ = true;
  blended_ = false;
  shownEarly_ = false;
  // A frame starts out repeating only if the last frame was copies only and covered the surface.
  repeating_ = lastCopiesOnly_;
  copied_ = QRegion();
  ops_.clear();
  QTimer::singleShot(0, this, [this] { FinishFrame(); });
}

QPainter& PaintBoxWidget::Painter() {
  // One painter stays open across the copies of a frame and is closed when the frame ends.
  BeginFrame();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&Surface());
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  // Once anything beyond a matching copy needs the painter, the held copies must land first so
  // that later drawing goes over them.
  if (repeating_) ReplayHeld();
  return *painter_;
}

namespace {

// A plain copy. At a zoom that puts a cell's edges between device pixels, its edges are rounded
// to the device grid, so that cells side by side meet with no seam of older pixels between them.
void PaintCopy(QPainter& p, QPoint at, const QPixmap& pixmap, qreal dpr) {
  // At a whole-number ratio, logical edges already fall on device pixels.
  if (dpr == std::floor(dpr)) {
    p.drawPixmap(at, pixmap);
    return;
  }
  // The picture's own size, which rendering rounded to whole device pixels.
  const QSize size = pixmap.deviceIndependentSize().toSize();
  // At ratio 1.5, a 10-wide cell at x 5 spans device pixels 8 to 23, and the next cell at x 15
  // starts at 23, so the two meet with no gap.
  const int left = qRound(at.x() * dpr), top = qRound(at.y() * dpr);
  const int right = qRound((at.x() + size.width()) * dpr);
  const int bottom = qRound((at.y() + size.height()) * dpr);
  p.drawPixmap(QRectF(left / dpr, top / dpr, (right - left) / dpr, (bottom - top) / dpr), pixmap,
               QRectF(pixmap.rect()));
}

}  // namespace

void PaintBoxWidget::ReplayHeld() {
  // The flag is cleared first, because otherwise Painter() would call ReplayHeld again.
  repeating_ = false;
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const Copy& copy : held_) PaintCopy(p, copy.at, copy.pixmap, Surface().devicePixelRatio());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  held_.clear();
}

void PaintBoxWidget::AddOverlay(std::function<void(QPainter&)> paint) {
  Painter();  // copies held back are drawn first: what follows lies over them
  overlay_.push_back(std::move(paint));
}

void PaintBoxWidget::FlushOverlay() {
  if (overlay_.empty()) return;
  const QImage& surface = Surface();
  // The layer is rebuilt only when the overlay records differ from those the layer holds, or when
  // the surface size or ratio has changed; otherwise the cached layer is blended as it is.
  if (overlayOps_ != layerOps_ || layer_.size() != surface.size() ||
      layer_.devicePixelRatio() != surface.devicePixelRatio()) {
    layer_ = QImage(surface.size(), QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(surface.devicePixelRatio());
    layer_.fill(Qt::transparent);
    QPainter p(&layer_);
    for (const auto& paint : overlay_) paint(p);
    layerOps_ = overlayOps_;
  }
  // The closures are dropped either way, so none of them runs twice.
  overlay_.clear();
  overlayOps_.clear();
  Painter().drawImage(0, 0, layer_);
}

void PaintBoxWidget::DrawPixmap(int x, int y, const QPixmap& pixmap) {
  BeginFrame();
  FlushOverlay();
  // The pixmap is identified by its cache key, so the same picture at the same spot records the
  // same bytes.
  const qint64 copy[] = {x, y, pixmap.cacheKey()};
  const qsizetype before = ops_.size();
  Record('P', copy, sizeof copy, false);
  // Only copies made before anything blends count toward covering the surface.
  if (!blended_) copied_ += QRect(QPoint(x, y), pixmap.deviceIndependentSize().toSize());
  // The record just appended is compared with the bytes at the same offset of the last frame; if
  // the last frame is shorter, this one is not a repeat.
  if (repeating_ && lastOps_.size() >= ops_.size() &&
      QByteArrayView(ops_).sliced(before) ==
          QByteArrayView(lastOps_).sliced(before, ops_.size() - before)) {
    held_.push_back({QPoint(x, y), pixmap});
    return;
  }
  QPainter& p = Painter();
  // Source composition replaces the pixels, alpha included, instead of blending over them.
  p.setCompositionMode(QPainter::CompositionMode_Source);  // a plain copy, no blending
  PaintCopy(p, QPoint(x, y), pixmap, Surface().devicePixelRatio());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PaintBoxWidget::Record(char op, const void* bytes, std::size_t size, bool blends) {
  // Each record is one op byte, a 4-byte length and then the payload: a 24-byte copy record takes
  // 29 bytes.
  const auto length = static_cast<std::uint32_t>(size);
  ops_.append(op);
  ops_.append(reinterpret_cast<const char*>(&length), sizeof length);
  ops_.append(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
  // Taking the last size plus 5 bytes captures the whole record just written.
  if (blends) overlayOps_.append(ops_.sliced(ops_.size() - static_cast<qsizetype>(size) - 5));
  blended_ = blended_ || blends;
}

void PaintBoxWidget::FinishFrame() {
  if (!framing_) {
    // With no frame open, only the painter is closed.
    painter_.reset();
    return;
  }
  FlushOverlay();
  // A frame that stopped short of the last one draws what it held back.
  if (repeating_ && ops_ != lastOps_) ReplayHeld();
  repeating_ = false;
  held_.clear();
  painter_.reset();
  framing_ = false;
  // The banner flag moves to the last-frame slot and is reset, which is what ShowWinBanner's
  // freshness test reads.
  bannerInLastFrame_ = std::exchange(bannerInFrame_, false);
  const QRect all(QPoint(0, 0), Surface().deviceIndependentSize().toSize());
  const bool covered = (QRegion(all) - copied_).isEmpty();
  // The repaint is skipped only for a covered frame that was not partly shown early and whose ops
  // match the last frame's.
  if (!covered || shownEarly_ || ops_ != lastOps_) update();
  // Records are kept only from covered frames, so a frame can count as a repeat only if the frame
  // before it covered the whole surface.
  lastOps_ = covered ? ops_ : QByteArray();
  lastCopiesOnly_ = covered && !blended_;
}

namespace {

// Dark lines get a light casing and light lines a dark one, so a line shows over any symbol.
QColor CasingFor(Rgb c) {
  // Integer luma weights: pure red (255,0,0) gives 54, below 110, so it gets the light casing.
  const int luma = (2126 * c.r + 7152 * c.g + 722 * c.b) / 10000;
  return luma < 110 ? QColor(255, 250, 230) : QColor(25, 12, 4);
}

}  // namespace

void PaintBoxWidget::DrawLine(const QPolygon& points, Rgb colour, int width) {
  AddOverlay([points, colour, width](QPainter& p) {
    // Aliased strokes keep a frame with all fifty lines well under a millisecond.
    p.setPen(QPen(CasingFor(colour), width + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points);
    p.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points);
  });
  // Recording the style and points lets an identical line in the next frame match layerOps_ and
  // reuse the cached layer.
  const int style[] = {colour.r, colour.g, colour.b, width};
  Record('L', style, sizeof style, true);
  Record('l', points.constData(), sizeof(QPoint) * static_cast<std::size_t>(points.size()), true);
}

void PaintBoxWidget::SetPixelRatio(qreal dpr) {
  // Held copies and the overlay are drawn into the old image first, so they are carried into the
  // resized one.
  if (repeating_) ReplayHeld();
  FlushOverlay();
  painter_.reset();
  // The old records are cleared so that the next frame cannot count as a repeat at the new ratio.
  lastOps_.clear();
  lastCopiesOnly_ = false;
  dpr_ = dpr;
  if (image_.isNull()) {  // nothing drawn yet: the surface is made at the new ratio
    update();
    return;
  }
  const QSizeF logical = image_.deviceIndependentSize();
  QImage image((logical * dpr).toSize(), image_.format());
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The old image is scaled smoothly into the new one: a 300x200 logical surface going from ratio
  // 1 to 2 becomes 600x400 device pixels.
  p.drawImage(QRectF(QPointF(0, 0), logical), image_);
  p.end();
  image_ = std::move(image);
  update();
}

void PaintBoxWidget::FrameCell(const QRect& cell, Rgb colour) {
  AddOverlay([cell, colour](QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(cell).adjusted(4, 4, -4, -4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 14));  // a soft glow inside the frame
    // The glow is stroked 6 pixels further in than the frame line.
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 10, 10);
    p.setPen(QPen(CasingFor(colour), 8));
    p.drawRoundedRect(r, 12, 12);
    p.setPen(QPen(ToQColor(colour), 4.5));
    p.drawRoundedRect(r, 12, 12);
    p.restore();
  });
  const int frame[] = {cell.x(), cell.y(), cell.width(), cell.height(),
                       colour.r, colour.g, colour.b};
  Record('F', frame, sizeof frame, true);
}

bool PaintBoxWidget::ShowWinBanner(const QRect& plateRect, const QString& title,
                                   const QString& amount, int tier, int celebration) {
  // The result is true only if no banner was shown in this frame or the last one, so a banner
  // redrawn frame after frame is fresh only once.
  const bool fresh = !bannerInFrame_ && !bannerInLastFrame_;
  const QRectF area(QPointF(0, 0), Surface().deviceIndependentSize());
  AddOverlay([area, plateRect, title, amount, tier, celebration](QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (celebration > 0) {
      // Rays of light that turn a little with every repaint from the plate, and falling
      // sparkles: more of both for a higher tier.
      const QPointF c = QRectF(plateRect).center();
      // At tier 2 there are 20 rays 18 degrees apart, each 7.2 degrees wide, all turned by 7
      // degrees per celebration step.
      const int rays = 12 + 4 * tier;
      const qreal step = 360.0 / rays;
      p.setPen(Qt::NoPen);
      for (int i = 0; i < rays; ++i) {
        const qreal a = (i * step + celebration * 7.0) * M_PI / 180.0;
        const qreal b = a + step * 0.4 * M_PI / 180.0;
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * 700);
        ray.lineTo(c + QPointF(std::cos(b), std::sin(b)) * 700);
        ray.closeSubpath();
        p.setBrush(QColor(255, 220, 80, 40 + 15 * tier));
        p.drawPath(ray);
      }
      // There are 12 sparkles per tier plus 12; fmod wraps their positions inside the area, and
      // their sizes cycle through 4, 5 and 6.
      for (int i = 0; i < 12 * (tier + 1); ++i) {
        const qreal x = std::fmod(i * 97.0 + celebration * 3.0, area.width());
        const qreal y = std::fmod(i * 53.0 + celebration * 18.0, area.height());
        PaintBulb(p, QPointF(x, y), 4 + (i + celebration) % 3, true);
      }
    }
    const QRectF plate(plateRect);
    PaintPlate(p, plate, looks::ink::kWood, 16);
    p.setPen(QPen(QColor(232, 190, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(6, 6, -8, -9), 11, 11);
    // The title takes the top two fifths, the amount the rest, each sized to its share.
    const qreal split = plate.height() * 0.4;
    QFont titleFont = GameFont(static_cast<int>(plate.height() * 0.23), true);
    QFont sum = GameFont(static_cast<int>(plate.height() * 0.44), true);
    const QRectF titleBox(plate.left() + 12, plate.top() + 6, plate.width() - 24, split);
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    // An over-wide title is scaled down in proportion: a title 300 wide in a 240-wide box gets 0.8
    // of the font size.
    if (titleWidth > titleBox.width())
      titleFont.setPointSizeF(titleFont.pointSizeF() * titleBox.width() / titleWidth);
    PaintText(p, titleBox, Qt::AlignCenter, title, titleFont, looks::ink::kCream, true,
              looks::ink::kEdge);
    PaintText(p,
              QRectF(plate.left(), plate.top() + split, plate.width(), plate.height() - split - 6),
              Qt::AlignCenter, amount, sum, looks::ink::kGold, true, looks::ink::kEdge);
    p.restore();
  });
  const int banner[] = {plateRect.x(),      plateRect.y(), plateRect.width(),
                        plateRect.height(), tier,          celebration};
  Record('B', banner, sizeof banner, true);
  Record('t', title.constData(), sizeof(QChar) * static_cast<std::size_t>(title.size()), true);
  Record('b', amount.constData(), sizeof(QChar) * static_cast<std::size_t>(amount.size()), true);
  bannerInFrame_ = true;  // after AddOverlay began the frame
  return fresh;
}

void PaintBoxWidget::paintEvent(QPaintEvent* e) {
  FlushOverlay();
  painter_.reset();  // a repaint asked for by the game shows the frame drawn so far
  // Marking the frame as shown early makes FinishFrame ask for a repaint even if the frame turns
  // out to be a repeat.
  shownEarly_ = shownEarly_ || framing_;
  const QImage& surface = Surface();
  QPainter p(this);
  // The source rect is in image pixels: an exposed rect at (10,10) of size 100x50 at ratio 2 reads
  // from (20,20) over 200x100.
  p.drawImage(e->rect(), surface,
              QRectF(e->rect().topLeft() * surface.devicePixelRatio(),
                     e->rect().size() * surface.devicePixelRatio()));
}

}  // namespace tarvolenka::qt
