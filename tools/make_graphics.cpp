// make_graphics SOURCES OUTPUT: draws the themes, logos and glyphs of content/graphics/ into the folder OUTPUT.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <iostream>
#include <map>
#include <stdexcept>

namespace {

// One line of a table, by column name.
using Row = std::map<QString, QString>;

constexpr QSize kGlyphBox{32, 32};
// Leaves the lower part of a button face free for the name.
constexpr QPointF kGlyphOrigin{26, 3};

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

// Cells belong to columns by position, and their number must match exactly. A row therefore has an
// entry for each column, and callers can use at() on these names without a check.
std::vector<Row> ReadTable(const QString& path, const QStringList& columns)
{
    std::vector<Row> rows;
    for (const QString& line : ReadText(path).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QStringList cells = line.split('|');
        if (cells.size() != columns.size())
            Fail(path + ": wrong number of columns in \"" + line + '"');
        Row& row = rows.emplace_back();
        for (qsizetype i = 0; i < cells.size(); ++i)
            row[columns[i]] = cells[i].trimmed();
    }
    return rows;
}

QImage Transparent(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show wherever nothing is drawn.
    image.fill(Qt::transparent);
    return image;
}

// Draws pictures from the tables and SVG files of the sources folder. Faces come from templates
// that Element fills in, symbols from glyphs.svg, which is loaded once. Save puts the results
// below the output folder.
class Studio {
public:
    Studio(const QDir& sources, const QDir& output)
        : m_sources(sources), m_output(output), m_glyphs(sources.filePath("glyphs.svg"))
    {
    }

    void DrawThemes()
    {
        const auto icons = ReadTable(m_sources.filePath("icons.txt"), {"name", "glyph"});
        const auto themes =
            ReadTable(m_sources.filePath("themes.txt"),
                      {"name", "pageTop", "pageBottom", "bar", "faceTop", "faceBottom", "edge", "glyph", "radius"});
        // Elements are found by listing the folder, so a new SVG file there is drawn without a
        // change here.
        const QFileInfoList elements = QDir(m_sources.filePath("elements")).entryInfoList({"*.svg"});
        for (const Row& theme : themes) {
            for (const QFileInfo& element : elements)
                Save(Element(element.baseName(), theme), theme.at("name") + "/Elements/" + element.baseName());

            // Drawn once for the theme and used for its icons, since WithGlyph works on a copy.
            const QImage face = Element("Button", theme);
            const QString& color = theme.at("glyph");
            for (const Row& icon : icons)
                Save(color == "none" ? face : WithGlyph(face, icon.at("glyph"), color),
                     theme.at("name") + "/Icons/" + icon.at("name"));
        }
    }

    void DrawLogos()
    {
        for (Row logo : ReadTable(m_sources.filePath("logos.txt"), {"name", "glyph", "faceTop", "faceBottom"})) {
            // Fills placeholders for which the table has no columns. The Button template is shared
            // with the themes, which give these values themselves.
            logo.insert({{"edge", "white"}, {"radius", "6"}});
            Save(WithGlyph(Element("Button", logo), logo.at("glyph"), "white"), "stationLogo/" + logo.at("name"));
        }
    }

    // For the movie's own buttons, large enough for a large window.
    void DrawGlyphs()
    {
        // Files are named by glyph, so icons that share one write the same picture again. The
        // scale of 2 makes it 64 by 64 pixels.
        for (const Row& icon : ReadTable(m_sources.filePath("icons.txt"), {"name", "glyph"}))
            Save(Glyph(icon.at("glyph"), "white", 2), "Glyphs/" + icon.at("glyph"));
    }

private:
    QImage Element(const QString& name, const Row& values) const
    {
        QString source = ReadText(m_sources.filePath("elements/" + name + ".svg"));
        // Works on the text before it is parsed: with a radius of 6, {radius} becomes 6 wherever
        // it stands. A placeholder without a value in the row stays as it is.
        for (const auto& [placeholder, value] : values)
            source.replace('{' + placeholder + '}', value);
        QSvgRenderer renderer(source.toUtf8());
        if (!renderer.isValid())
            Fail("cannot draw the element " + name);

        QImage image = Transparent(renderer.defaultSize());
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }

    QImage Glyph(const QString& name, const QString& color, int scale)
    {
        if (!m_glyphs.elementExists(name))
            Fail("there is no glyph " + name);
        QImage image = Transparent(kGlyphBox * scale);
        QPainter painter(&image);
        painter.scale(scale, scale);
        // The target is the glyph's own bounds, so it is not stretched to the box. What lies
        // outside 32 by 32 units is cut off.
        m_glyphs.render(&painter, name, m_glyphs.boundsOnElement(name));
        // SourceIn keeps the alpha that is already there and replaces the color, so the fill tints
        // the glyph and leaves its soft edges. It must come after the glyph is drawn.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor(color));
        return image;
    }

    QImage WithGlyph(QImage face, const QString& glyph, const QString& color)
    {
        // The face came by value, so the caller's picture stays plain. The unnamed painter ends
        // with this statement, before the face is returned.
        QPainter(&face).drawImage(kGlyphOrigin, Glyph(glyph, color, 1));
        return face;
    }

    void Save(const QImage& image, const QString& name) const
    {
        // The name may contain folders, which mkpath creates; it also succeeds when they exist.
        const QFileInfo file(m_output.filePath(name + ".png"));
        if (!QDir().mkpath(file.path()) || !image.save(file.filePath()))
            Fail("cannot write " + file.filePath());
    }

    QDir m_sources;
    QDir m_output;
    QSvgRenderer m_glyphs;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_graphics SOURCES OUTPUT\n";
        return 2;
    }
    try {
        // decodeName reads the arguments in the encoding that Qt uses for file names.
        Studio studio(QDir(QFile::decodeName(argv[1])), QDir(QFile::decodeName(argv[2])));
        studio.DrawThemes();
        studio.DrawLogos();
        studio.DrawGlyphs();
    } catch (const std::runtime_error& error) {
        // Pictures saved before the error stay in the output folder.
        std::cerr << "make_graphics: " << error.what() << '\n';
        return 1;
    }
}
