"""Independent model of the program's number texts, concrete page and bar
calculator, written with exact integer and rational arithmetic.

It is deliberately built without looking at the C++ code: every rule here is
taken from the written rules for number texts (18-digit decimal string, half-up
rounding on it, positional and exponent forms, the reading grammar), the
concrete class table, the design values and the bar calculator.
"""

import math
from fractions import Fraction
import struct
import sys

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)  # texts may carry very long digit runs

INF_TEXT, NEG_INF_TEXT, NAN_TEXT = "INF", "-INF", "NAN"
SIG = 18  # digits of the decimal string every rounding starts from


# ---------------------------------------------------------------- precision
def to_single(x):
    """x stored in single precision, round to nearest, overflow to infinity."""
    if math.isnan(x) or math.isinf(x):
        return x
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def single_of_exact(q):
    """The exact rational q rounded once to single precision: to nearest,
    ties to even, subnormals included, overflow to infinity. This is what
    an intermediate formed with more precision than the operands need
    gives when it is stored."""
    if q == 0:
        return 0.0
    sign = -1.0 if q < 0 else 1.0
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    if Fraction(2) ** (e + 1) <= q:
        e += 1
    quantum = max(e - 23, -149)
    scaled = q / Fraction(2) ** quantum
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    value = Fraction(n) * Fraction(2) ** quantum
    if value > Fraction(FLT_MAX):
        return sign * math.inf
    return sign * float(value)


FLT_MAX = struct.unpack("<f", bytes.fromhex("ffff7f7f"))[0]


def fits_single(x):
    return math.isfinite(to_single(x))


# ---------------------------------------------------------------- digits
def decimal_digits(x):
    """(negative, digits, e) for a finite non-zero double: the exact decimal
    expansion rounded half up to 18 significant digits, with
    |x| = 0.digits x 10^e and digits[0] != '0' (digits is 18 chars long)."""
    neg = math.copysign(1.0, x) < 0
    num, den = abs(x).as_integer_ratio()
    # e: the integer with 10^(e-1) <= |x| < 10^e
    e = math.floor(math.log10(abs(x))) + 1 if x != 0 else 0
    while _cmp_pow10(num, den, e - 1) < 0:
        e -= 1
    while _cmp_pow10(num, den, e) >= 0:
        e += 1
    # N = round_half_up(|x| * 10^(18 - e))
    k = SIG - e
    a, b = (num * 10 ** k, den) if k >= 0 else (num, den * 10 ** (-k))
    n = (2 * a + b) // (2 * b)
    if n == 10 ** SIG:  # the rounding carried into a new digit
        n //= 10
        e += 1
    s = str(n)
    assert len(s) == SIG, (x, s)
    return neg, s, e


def _cmp_pow10(num, den, p):
    """Sign of num/den - 10^p."""
    if p >= 0:
        lhs, rhs = num, den * 10 ** p
    else:
        lhs, rhs = num * 10 ** (-p), den
    return (lhs > rhs) - (lhs < rhs)


def round_digits(digits, e, n):
    """Keep n significant digits of the digit string, half up on the first
    dropped digit. Returns (digits without trailing zeros, e); digits is ""
    when the value became zero. n may be zero (the first digit alone decides)
    or negative (zero)."""
    if n >= len(digits):
        kept = digits
    elif n < 0:
        return "", e
    else:
        kept_int = int(digits[:n]) if n > 0 else 0
        if digits[n] >= "5":
            kept_int += 1
        if kept_int == 0:
            return "", e
        kept = str(kept_int).rjust(n, "0") if n > 0 else str(kept_int)
        if len(kept) > n:  # carry out of the first digit
            e += 1
    kept = kept.rstrip("0")
    return kept, e


def _nonfinite(x):
    if math.isnan(x):
        return NAN_TEXT
    return INF_TEXT if x > 0 else NEG_INF_TEXT


def _exponent_form(digits, e, sep):
    text = digits[0]
    if len(digits) > 1:
        text += sep + digits[1:]
    x = e - 1
    return text + "E" + ("-" if x < 0 else "") + str(abs(x))


def _clamp(v, lo, hi):
    return max(lo, min(hi, v))


# ---------------------------------------------------------------- writers
def int_text(n):
    return str(n)


def general_text(x, p, sep):
    if not math.isfinite(x):
        return _nonfinite(x)
    if x == 0:
        return "0"
    p = _clamp(p, 2, 18)
    neg, digits, e = decimal_digits(x)
    digits, e = round_digits(digits, e, p)
    if -3 <= e <= p:
        if e <= 0:
            text = "0" + sep + "0" * (-e) + digits
        else:
            whole = digits[:e].ljust(e, "0")
            rest = digits[e:]
            text = whole + (sep + rest if rest else "")
    else:
        text = _exponent_form(digits, e, sep)
    return ("-" if neg else "") + text


def fixed_text(x, p, d, sep):
    if not math.isfinite(x):
        return _nonfinite(x)
    p = _clamp(p, 2, 18)
    d = min(d, 18)  # only an upper bound; a negative count rounds left of the point
    if x == 0:
        digits, e, neg = "", 0, False
    else:
        neg, digits, e = decimal_digits(x)
        digits, e = round_digits(digits, e, min(p, e + d))
    if not digits:  # zero, or rounded to nothing: no sign
        return "0" + (sep + "0" * d if d > 0 else "")
    if e > p:
        text = _exponent_form(digits, e, sep)
    else:
        if e <= 0:
            whole, frac = "0", "0" * (-e) + digits
        else:
            whole = digits[:e].ljust(e, "0")
            frac = digits[e:]
        assert len(frac) <= max(d, 0), (x, p, d, digits, e)
        text = whole + (sep + frac.ljust(d, "0") if d > 0 else "")
    return ("-" if neg else "") + text


# ---------------------------------------------------------------- reading
def _parse(text, sep):
    """(negative, digits, exponent) of the number written in text (a str of
    single-byte characters), value = digits x 10^exponent, or None when the
    text does not follow the grammar."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    neg = False
    if i < n and text[i] in "+-":
        neg = text[i] == "-"
        i += 1
    start = i
    int_digits = ""
    while i < n and text[i] in "0123456789":
        int_digits += text[i]
        i += 1
    frac_digits = ""
    if i < n and text[i] == sep:
        i += 1
        while i < n and text[i] in "0123456789":
            frac_digits += text[i]
            i += 1
    if i == start:
        return None
    exp = 0
    if i < n and text[i] in "Ee":
        i += 1
        exp_neg = False
        if i < n and text[i] in "+-":
            exp_neg = text[i] == "-"
            i += 1
        exp_digits = ""
        while i < n and text[i] in "0123456789":
            exp_digits += text[i]
            i += 1
        exp = int(exp_digits) if exp_digits else 0
        if exp_neg:
            exp = -exp
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    return neg, (int_digits + frac_digits).lstrip("0"), exp - len(frac_digits)


def _read(text, sep, exact_to_value):
    """The parsed number rounded once by exact_to_value (a positive
    Fraction -> float, inf when too large), with the text's sign; None for
    a text outside the grammar or a value beyond the range."""
    parsed = _parse(text, sep)
    if parsed is None:
        return None
    neg, mant, exp = parsed
    sign = -1.0 if neg else 1.0
    if not mant:
        return math.copysign(0.0, sign)
    # Magnitude is 10^(len(mant)+exp-1) <= v < 10^(len(mant)+exp).
    top = len(mant) + exp
    if top > 310:
        return None
    if top < -330:
        return math.copysign(0.0, sign)
    q = Fraction(int(mant)) * Fraction(10) ** exp
    v = exact_to_value(q)
    if math.isinf(v):
        return None
    return math.copysign(v, sign)


def _double_of_exact(q):
    try:
        return q.numerator / q.denominator  # Python's int / int is correctly rounded
    except OverflowError:
        return math.inf


def read_number(text, sep):
    """The correctly rounded double of the number written in text, or None
    when the text does not follow the grammar or the value is beyond the
    double range."""
    return _read(text, sep, _double_of_exact)


def read_single(text, sep):
    """The single-precision number nearest to the number written in text,
    rounded once from the exact decimal value; None when the text does not
    follow the grammar or that single would be an infinity."""
    return _read(text, sep, single_of_exact)


# ---------------------------------------------------------------- concrete
# label, fck, fctk005, fctk095, fcG,cube, fcm, fctm, Ecm for grades 0..4.
# Whole cells are ints, decimal cells floats, an empty Ecm cell is None.
CLASSES = [
    ("C8/10", 8, 0.85, 1.55, 10, 16, 1.2, (None, None, 24, 21, 19)),
    ("C12/15", 12, 1.1, 2, 15, 20, 1.6, (None, 31, 27, 24, 22)),
    ("C16/20", 16, 1.3, 2.5, 20, 24, 1.9, (38, 35, 31, 28, 25)),
    ("C20/25", 20, 1.5, 2.9, 25, 28, 2.2, (39, 37, 32, 29, 26)),
    ("C25/30", 25, 1.8, 3.3, 30, 33, 2.6, (40, 38, 35, 32, 28)),
    ("C30/37", 30, 2, 3.8, 37, 38, 2.9, (41, 40, 37, 33, 29)),
    ("C35/45", 35, 2.2, 4.2, 45, 43, 3.2, (42, 41, 38, 35, 32)),
    ("C40/50", 40, 2.5, 4.6, 50, 48, 3.5, (43, 42, 39, 37, 35)),
    ("C45/55", 45, 2.7, 4.9, 55, 53, 3.8, (44, 43, 40, 38, None)),
    ("C50/60", 50, 2.9, 5.3, 60, 58, 4.1, (45, 44, 41, 39, None)),
    ("C55/67", 55, 2.9, 5.3, 67, 63, 4.2, (46, 45, 42, None, None)),
    ("C60/75", 60, 3.1, 5.7, 75, 68, 4.4, (47, 46, 43, None, None)),
    ("C70/85", 70, 3.2, 6, 85, 78, 4.6, (49, 47, 45, None, None)),
    ("C80/95", 80, 3.4, 6.3, 95, 88, 4.8, (50, 49, 46, None, None)),
    ("C90/105", 90, 3.5, 6.8, 105, 98, 5, (52, 51, 48, None, None)),
]


def _cell_text(v, sep):
    return int_text(v) if isinstance(v, int) else general_text(v, 15, sep)


def concrete_lookup(ci, gi, sep):
    """The seven texts: fck, fctk005, fctk095, fcG,cube, fcm, fctm, Ecm."""
    texts = [""] * 7
    if 0 <= ci < len(CLASSES):
        row = CLASSES[ci]
        texts[:6] = [_cell_text(v, sep) for v in row[1:7]]
        if 0 <= gi < 5:
            ecm = row[7][gi]
            texts[6] = "-" if ecm is None else _cell_text(ecm, sep)
    return texts


def design(fck_text, fctk_text, reinforced, ci, sep):
    """(yc, fcd, fctd) texts, or None when a text cannot be read."""
    fck = read_single(fck_text, sep)
    if fck is None:
        return None
    fctk = read_single(fctk_text, sep)
    if fctk is None:
        return None
    if reinforced:
        yc = 1.5 if ci < 10 else single_of_exact(
            (1 / (Fraction(1.1) - Fraction(0.002) * Fraction(fck))) * Fraction(3, 2))
    else:
        yc = to_single(1.8)
    fcd = single_of_exact(Fraction(fck) / Fraction(yc))
    fctd = single_of_exact(Fraction(fctk) / Fraction(yc))
    return (general_text(yc, 3, sep), fixed_text(fcd, 7, 2, sep),
            fixed_text(fctd, 7, 2, sep))


def concrete_page(ci, gi, reinforced, sep):
    """The ten texts of the concrete page; the design texts are None when
    they cannot be computed (only for a class index out of range)."""
    texts = concrete_lookup(ci, gi, sep)
    return texts, design(texts[0], texts[1], reinforced, ci, sep)


# ---------------------------------------------------------------- bars
# diameter text, area of one bar (cm2), mass per metre (kg/m)
BARS = [
    ("3", 0.071, 0.052), ("4", 0.126, 0.092), ("5", 0.196, 0.144),
    ("6", 0.283, 0.222), ("8", 0.503, 0.395), ("10", 0.785, 0.617),
    ("12", 1.131, 0.888), ("14", 1.539, 1.208), ("16", 2.011, 1.578),
    ("18", 2.545, 1.998), ("20", 3.142, 2.466), ("22", 3.801, 2.984),
    ("25", 4.909, 3.84), ("28", 6.158, 4.83), ("32", 8.043, 6.31),
    ("36", 10.179, 7.99), ("40", 12.566, 9.865), ("45", 15.904, 12.49),
    ("50", 19.635, 15.41), ("55", 23.76, 18.65), ("60", 28.27, 22.19),
    ("70", 38.48, 30.21), ("80", 50.27, 39.46),
]


def _quantity(text, sep):
    """A count or length as used: the single nearest to the number written;
    None (reset to "0") when unreadable or beyond the single-precision
    range."""
    return read_single(text, sep)


def _single_sum(x, y):
    """x + y rounded once; infinities and NaN as IEEE arithmetic gives."""
    if not (math.isfinite(x) and math.isfinite(y)):
        return x + y
    return single_of_exact(Fraction(x) + Fraction(y))


def recalculate(groups, sep):
    """groups: five (diameter index, count text, length text). Returns
    ([(count text, length text, area text, mass text)] * 5, total area text,
    total mass text)."""
    total_as = total_m = 0.0
    out = []
    for di, count_text, length_text in groups:
        _, area, mass = BARS[di]
        area, mass = to_single(area), to_single(mass)
        count = _quantity(count_text, sep)
        if count is None:
            count_text, count = "0", 0.0
        length = _quantity(length_text, sep)
        if length is None:
            length_text, length = "0", 0.0
        a = single_of_exact(Fraction(area) * Fraction(count))
        m = single_of_exact(Fraction(mass) * Fraction(count) * Fraction(length) * Fraction(0.001))
        total_as = _single_sum(total_as, a)
        total_m = _single_sum(total_m, m)
        out.append((count_text, length_text, fixed_text(a, 7, 3, sep),
                    fixed_text(m, 7, 3, sep)))
    return out, fixed_text(total_as, 7, 3, sep), fixed_text(total_m, 7, 3, sep)
