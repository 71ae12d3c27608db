/*
 * Builds one picture from its lines, in the order they are written. A run of lines that start with
 * '|' is one block of palette characters; any other line is a command that sets the size, moves
 * the place for rows, draws another picture or runs a named step. They all work on the same image,
 * which has no size until rows, `size` or `draw` give it one.
 */
#include "bake/art/Painter.h"

#include "bake/art/Arguments.h"
#include "bake/art/Steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

bool isRow(const Line& line) {
    return line.text.starts_with('|');
}

class Painter {
public:
    Painter(const Palette& palette, const FindImage& find) : m_palette(palette), m_find(find) {}

    // Can only be called on a temporary, because the finished picture is moved out of the painter.
    Image paint(std::span<const Line> steps) && {
        for (auto step = steps.begin(); step != steps.end();) {
            const auto endOfRows = std::find_if_not(step, steps.end(), isRow);
            if (endOfRows == step) {
                carryOut(*step++);
            } else {
                lay(readRows({step, endOfRows}), m_rowsX, m_rowsY);
                step = endOfRows;
            }
        }
        return std::move(m_image);
    }

private:
    Image readRows(std::span<const Line> rows) const {
        // The leading '|' is not a pixel, so "|abc" is 3 wide. `rows` has at least one line, as
        // `paint` handles an empty run as a command.
        const int width = static_cast<int>(rows.front().text.size()) - 1;
        for (const Line& row : rows)
            if (std::ssize(row.text) - 1 != width)
                row.fail(fmt::format("ragged row: {} pixels where the first row has {}", row.text.size() - 1,
                                     width));
        return generateImage(width, static_cast<int>(rows.size()),
                             [&](int x, int y) { return m_palette.colour(rows[y].text[x + 1], rows[y]); });
    }

    void carryOut(const Line& line) {
        Arguments arguments(line, m_palette);
        const std::string& name = arguments.word();
        if (name == "size") {
            const int width = arguments.extent();
            m_image = m_image.cropped(0, 0, width, arguments.extent());
        } else if (name == "at") {
            m_rowsX = arguments.integer();
            m_rowsY = arguments.integer();
        } else if (name == "draw") {
            draw(arguments);
        } else {
            const Step step = stepNamed(name, line);
            if (m_image.empty())
                line.fail("the picture has no size yet: begin with rows, \"size\" or \"draw\"");
            step(m_image, arguments);
        }
        // Checked after each command, so a step has to read exactly the words that belong to it.
        arguments.expectEnd();
    }

    void draw(Arguments& arguments) {
        // This is a copy, so the steps later on the line leave the picture that was found as it
        // is.
        Image image = m_find(arguments.word(), arguments.line());
        const bool placed = arguments.atNumber();
        const int x = placed ? arguments.integer() : 0;
        const int y = placed ? arguments.integer() : 0;
        // Several steps can share the line: each one must stop reading where the name of the next
        // begins.
        while (!arguments.done())
            stepNamed(arguments.word(), arguments.line())(image, arguments);
        lay(image, x, y);
    }

    void lay(const Image& image, int x, int y) {
        // The first thing laid decides the size: 16 by 16 pixels at (4, -2) make a picture of 20
        // by 16, since a negative offset adds nothing.
        if (m_image.empty())
            m_image = Image(image.width() + std::max(x, 0), image.height() + std::max(y, 0));
        m_image.blit(image, x, y);
    }

    static Step stepNamed(const std::string& name, const Line& line) {
        for (const auto family : {pixelSteps(), smoothSteps(), lightingSteps()})
            for (const NamedStep& candidate : family)
                if (candidate.name == name)
                    return candidate.step;
        line.fail(fmt::format("unknown step \"{}\"", name));
    }

    // Only references are kept, so the palette and the finder must outlive the painter.
    const Palette& m_palette;
    const FindImage& m_find;
    Image m_image;
    int m_rowsX = 0;
    int m_rowsY = 0;
};

} // namespace

Image paint(std::span<const Line> steps, const Palette& palette, const FindImage& find) {
    return Painter(palette, find).paint(steps);
}

} // namespace bake
