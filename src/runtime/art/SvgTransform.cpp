/*
 * Folds a transform list into one matrix, step by step from the left; an unknown name, a wrong
 * count of numbers or a missing bracket makes the whole text unreadable.
 */
#include "runtime/art/SvgTransform.h"

#include "runtime/art/Scanner.h"

#include <vector>

namespace tovarin {

namespace {

std::optional<Matrix> operation(std::string_view name, const std::vector<double>& n) {
    if (name == "translate" && (n.size() == 1 || n.size() == 2))
        return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    // With a single number, front and back are the same one, so both axes get it.
    if (name == "scale" && (n.size() == 1 || n.size() == 2))
        return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && n.size() == 1)
        return Matrix::rotation(n[0]);
    // Brings the given centre to the origin, turns, and moves it back, so that point stays put.
    if (name == "rotate" && n.size() == 3)
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) *
               Matrix::translation({-n[1], -n[2]});
    if (name == "matrix" && n.size() == 6)
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    return std::nullopt;
}

} // namespace

std::optional<Matrix> parseSvgTransform(std::string_view text) {
    Matrix matrix;
    for (Scanner scanner(text); !scanner.atEnd(); scanner.take(',')) {
        const std::string_view name = scanner.word();
        if (!scanner.take('('))
            return std::nullopt;
        std::vector<double> numbers;
        for (; const auto number = scanner.number(); scanner.take(','))
            numbers.push_back(*number);
        const auto step = operation(name, numbers);
        if (!step || !scanner.take(')'))
            return std::nullopt;
        // The later step acts on a point first: "translate(10) scale(2)" takes x = 3 to 6 and then
        // to 16.
        matrix = matrix * *step;
    }
    return matrix;
}

} // namespace tovarin
