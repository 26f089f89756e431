"""Seeded case generators for the cross-check: doubles that stress the
18-digit string and its half-up rounding, texts for the reader, concrete page
states and calculator states."""

import math
import struct

from reference import general_text

SEPS = (".", ",")
P_OUT = (-2147483648, -7, -1, 0, 1, 19, 20, 64, 2147483647)
D_OUT = (-2147483648, -5, -1, 19, 25, 400, 2147483647)


def bits_of(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def single_bits_of(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def from_bits(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def widen(f_bits):
    return struct.unpack("<f", struct.pack("<I", f_bits))[0]


def neighbours(x, k):
    """x and up to k doubles on either side (finite ones only)."""
    out = [x]
    up = down = x
    for _ in range(k):
        up, down = math.nextafter(up, math.inf), math.nextafter(down, -math.inf)
        out += [v for v in (up, down) if math.isfinite(v)]
    return out


def exact_ties(rng, digits):
    """Doubles m / 2^n whose exact decimal expansion has `digits` significant
    digits, the last one a 5: a tie exactly at that many digits minus one."""
    out = []
    for n in range(1, 60):
        lo, hi = 10 ** (digits - 1), 10 ** digits
        mlo, mhi = -(-lo // 5 ** n), (hi - 1) // 5 ** n
        mhi = min(mhi, 2 ** 53 - 1)
        if mlo > mhi:
            continue
        for _ in range(3):
            m = rng.randint(mlo, mhi) | 1
            if m <= mhi and len(str(m * 5 ** n)) == digits:
                out.append(m / 2 ** n)
    # whole numbers ending in 5 (and scaled by powers of ten while exact)
    for _ in range(6):
        if digits > 16:
            break
        m = rng.randint(10 ** (digits - 2), 10 ** (digits - 1) - 1) * 10 + 5
        for j in range(0, 6):
            if m * 10 ** j < 2 ** 53:
                out.append(float(m * 10 ** j))
    return out


def decimal_near_ties(rng):
    """Nearest doubles to short decimals ending in 5, and their neighbours:
    the 18-digit string of these decides the half-up rounding."""
    out = []
    for _ in range(4):
        nd = rng.randint(1, 17)
        mant = str(rng.randint(10 ** (nd - 1), 10 ** nd - 1)) + "5"
        exp = rng.randint(-30, 30)
        out += neighbours(float(mant + "e" + str(exp)), 2)
    return out


def near_powers_of_ten(rng):
    out = []
    k = rng.randint(-325, 308)
    out += neighbours(float("1e%d" % k), 2)
    j = rng.randint(1, 19)
    # 9.9995, 999999.95, 9999999.5, 0.00095 and their kin
    out += neighbours(float("%se%d" % ("9" * j + "5", k - j)), 1)
    out += neighbours(float("%se%d" % ("9" * j + "49", k - j - 1)), 1)
    return out


def random_double(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return from_bits(rng.getrandbits(64))
    if kind == 1:  # uniform over the exponents, subnormals included
        e = rng.randint(0, 2046)
        return from_bits((rng.getrandbits(1) << 63) | (e << 52) | rng.getrandbits(52))
    if kind == 2:  # single-precision values widened
        return widen(rng.getrandbits(32))
    if kind == 3:  # ordinary engineering magnitudes
        return rng.uniform(-1, 1) * 10 ** rng.uniform(-6, 9)
    if kind == 4:  # short decimals
        return float("%d.%de%d" % (rng.randint(0, 99999), rng.randint(0, 999),
                                   rng.randint(-8, 8)))
    return float(rng.choice((1, -1)) * rng.randint(0, 10 ** rng.randint(1, 19)))


SPECIAL = [0.0, -0.0, math.inf, -math.inf, math.nan, -math.nan, 5e-324, -5e-324,
           2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308,
           -1.7976931348623157e308, 0.0001, 0.00009999999999999999, 0.001, 1e7,
           9999999.5, 9999999.499999999, 999999.95, 9.9995, 0.00095, 0.0005,
           0.005, 0.05, 0.5, 16 / 3, 1.5 / 0.99, 1.5 / 0.94, 0.85, 1.1, 2.5,
           1e15, 1e16, 1e17, 1e18, 1e19, 99999999999999999.0, 0.1, 0.7,
           123456789012345678.0, 1e-4, 1e-5, 4.909, 3.84, 0.071, 0.052]


def writer_values(rng, count):
    values = list(SPECIAL)
    for digits in range(3, 21):
        values += exact_ties(rng, digits)
    while len(values) < count:
        r = rng.randrange(10)
        if r < 5:
            values.append(random_double(rng))
        elif r < 7:
            values += decimal_near_ties(rng)
        elif r < 8:
            values += near_powers_of_ten(rng)
        else:
            values += exact_ties(rng, rng.randint(3, 20))[:4]
    return [v if rng.random() < 0.5 else -v for v in values]


def pick_p(rng):
    return rng.choice(P_OUT) if rng.random() < 0.04 else rng.randint(2, 18)


def pick_d(rng):
    return rng.choice(D_OUT) if rng.random() < 0.04 else rng.randint(0, 18)


# ------------------------------------------------------------------ reading
def _digits(rng, lo, hi):
    if rng.random() < 0.03:
        n = rng.randint(300, 3000)  # huge digit runs
    else:
        n = rng.randint(lo, hi)
    return "".join(rng.choice("0123456789") for _ in range(n))


def grammar_text(rng, sep):
    text = " " * rng.choice((0, 0, 0, 1, 3))
    text += rng.choice(("", "", "+", "-"))
    lead = "0" * rng.choice((0, 0, 0, 2, 40))
    text += lead + _digits(rng, 0, 20)
    if rng.random() < 0.6:
        text += sep + _digits(rng, 0, 20)
    if rng.random() < 0.5:
        text += rng.choice("eE") + rng.choice(("", "", "+", "-"))
        r = rng.random()
        if r < 0.15:
            pass  # no exponent digits
        elif r < 0.85:
            text += str(rng.randint(0, 400))
        else:
            text += "0" * rng.randint(0, 30) + _digits(rng, 1, 25)
    return text + " " * rng.choice((0, 0, 0, 1, 2))


MUTATION_CHARS = " \t\n\r+-.,eEx0123456789\x00\xa0\xff"


def mutate(rng, text):
    for _ in range(rng.randint(1, 3)):
        op = rng.randrange(4)
        pos = rng.randint(0, len(text))
        if op == 0:
            text = text[:pos] + rng.choice(MUTATION_CHARS) + text[pos:]
        elif op == 1 and text:
            text = text[:pos] + text[pos + 1:]
        elif op == 2 and text:
            text = text[:pos] + text[pos:pos + 2] + text[pos:]
        else:
            text = text[:pos] + rng.choice(MUTATION_CHARS) + text[pos + 1:]
    return text


def exact_decimal(x):
    """The exact decimal expansion of a rational with a power-of-two
    denominator, written plainly."""
    num, den = x
    k = den.bit_length() - 1
    digits = str(num * 5 ** k)
    if k == 0:
        return digits
    digits = digits.rjust(k + 1, "0")
    return digits[:-k] + "." + digits[-k:]


def midpoint_texts(rng):
    """Texts of the exact midpoint between two neighbouring doubles and of
    values a hair on either side: correct rounding is decided here."""
    x = abs(random_double(rng))
    if not math.isfinite(x):
        x = 1.0
    y = math.nextafter(x, math.inf)
    a = x.as_integer_ratio()
    # past the largest double the next step would be 2^1024: the overflow
    # threshold lies midway to it
    b = y.as_integer_ratio() if math.isfinite(y) else (2 ** 1024, 1)
    num = a[0] * b[1] + b[0] * a[1]
    den = 2 * a[1] * b[1]
    text = exact_decimal((num, den))
    if "." not in text:
        text += "."
    out = [text.rstrip("."), text + "0000001", _shave(text)]
    # the same in exponent form, short enough to be read as written, cut
    # after a random number of digits and a hair above the cut
    whole, _, frac = text.partition(".")
    digits = (whole + frac).lstrip("0")
    exp = len(whole.lstrip("0")) - len(digits) if whole.strip("0") else \
        -(len(frac) - len(frac.lstrip("0"))) - len(digits)
    exp += len(digits)  # value = 0.digits x 10^exp
    for cut in (len(digits), rng.randint(17, 30), rng.randint(30, 80)):
        head = digits[:cut]
        out.append("0.%se%d" % (head, exp))
        out.append("%s.%s1e%d" % (head[0], head[1:], exp - 1))
    return out


def single_midpoint_texts(rng):
    """Texts at and a hair around the midpoint between two neighbouring
    floats, some cut to about 20 digits: reading them through the nearest
    double would round twice. Positive; floats of every size, and the
    counts and lengths a user types."""
    kind = rng.randrange(3)
    if kind == 0:
        bits = rng.randrange(1, 0x7F800000)
    elif kind == 1:
        bits = struct.unpack("<I", struct.pack("<f", float(rng.randint(1, 10 ** 8))))[0]
    else:
        bits = rng.choice((0x7F7FFFFF, 0x4B800000, 0x4B800001, 1, 0x007FFFFF))
    x = widen(bits)
    y = widen(bits + 1) if bits + 1 < 0x7F800000 else None
    a = x.as_integer_ratio()
    b = y.as_integer_ratio() if y is not None else (2 ** 128, 1)
    text = exact_decimal((a[0] * b[1] + b[0] * a[1], 2 * a[1] * b[1]))
    if "." not in text:
        text += "."
    body = text.rstrip(".")
    out = [body, text + "000000001", _shave(text)]
    # 20 significant digits, cut below the midpoint and one unit above
    num, den = a[0] * b[1] + b[0] * a[1], 2 * a[1] * b[1]
    e10 = len(str(num // den)) - 1 if num >= den else -len(str(den // num))
    while num * 10 ** max(0, -e10) < den * 10 ** max(0, e10):
        e10 -= 1
    k = 19 - e10
    low = (num * 10 ** k) // den if k >= 0 else num // (den * 10 ** -k)
    out += ["%de%d" % (low, -k), "%de%d" % (low + 1, -k)]
    return out


def _shave(text):
    """The text of a value just below it: last digit lowered, nines added."""
    body = text.rstrip(".")
    i = len(body) - 1
    while i >= 0 and body[i] in "0.":
        i -= 1
    if i < 0:
        return body
    lowered = body[:i] + str(int(body[i]) - 1) + body[i + 1:]
    return lowered + ("" if "." in lowered else ".") + "9999999"


SPECIAL_TEXTS = ["", " ", "   ", "-", "+", "12a", "1,5", "1.5", " 007 ", ",", ".",
                 "1e", "1E", "1e+", "1e-", "e5", "-e", ".e", ",e1", "+-1", "--1",
                 "1 2", "\t1", "1\t", " +0", "-0", "-0.0", "0e999999999999",
                 "1e-400", "-1e-400", "1e309", "1e308", "1.7976931348623157e308",
                 "1.7976931348623158e308", "1.797693134862315807e308",
                 "2.4703282292062327e-324", "2.4703282292062328e-324",
                 "4.9406564584124654e-324", "1e99999999999999999999",
                 "1e-99999999999999999999", "0e99999999999999999999",
                 "0.0000000000e400", "00000000000000000000001", "1ee5", "1e5e5",
                 "1e5.", "5.", ".5", "5,", ",5", "1..5", "1,,5", "+.5", "-.5e-0"]


def edge_texts():
    """The overflow and underflow thresholds written out exactly, a hair on
    either side, and huge digit runs that scale back to ordinary values."""
    over = str(2 ** 1024 - 2 ** 970)  # halfway from the largest double to 2^1024
    under = exact_decimal((1, 2 ** 1075))  # halfway from zero to the least subnormal
    return [over, over + ".0000001", str(2 ** 1024 - 2 ** 970 - 1) + ".9999",
            under, under + "0001", _shave(under),
            "0." + "0" * 20000 + "1e20002", "1" + "0" * 5000 + "e-5000",
            "-" + "0" * 30000 + "." + "0" * 30000, "9" * 400 + "e-91",
            "1e" + "0" * 5000 + "7", "0." + "0" * 350 + "1e" + "0" * 20 + "300"]


def read_texts(rng, count):
    texts = [(t, s) for t in SPECIAL_TEXTS for s in SEPS]
    texts += [(t.replace(".", s), s) for t in edge_texts() for s in SEPS]
    while len(texts) < count:
        sep = rng.choice(SEPS)
        r = rng.random()
        if r < 0.45:
            t = grammar_text(rng, sep)
        elif r < 0.75:
            t = mutate(rng, grammar_text(rng, rng.choice(SEPS)))
        elif r < 0.85:
            for t in midpoint_texts(rng):
                texts.append((t.replace(".", sep), sep))
            continue
        else:
            v = random_double(rng)
            t = general_text(v, rng.randint(2, 18), sep)
        texts.append((t, sep))
    return texts


# ------------------------------------------------------------ calculator
def quantity_text(rng, sep):
    r = rng.random()
    if r < 0.3:
        return str(rng.randint(0, 10))
    if r < 0.5:
        return str(rng.randint(0, 20000))
    if r < 0.6:  # pasted fractional values, either separator
        return "%d%s%d" % (rng.randint(0, 999), rng.choice(SEPS), rng.randint(0, 999))
    if r < 0.7:
        return rng.choice(("", " ", "abc", "-", "1 0", "\t5", "7x", "+", "1e", ","))
    if r < 0.8:  # huge and tiny ones, around the single-precision range
        return rng.choice(("1e39", "1e38", "3.4028235e38", "3.40282356e38",
                           "3.4028236e38", "99999999999", "1e20", "1e-50", "-1e38",
                           "123456789", "16777217", "1e-45", "-0")).replace(".", sep)
    if r < 0.85:
        return str(rng.randint(-1000, 1000))
    if r < 0.93:
        return rng.choice(single_midpoint_texts(rng)).replace(".", sep)
    return grammar_text(rng, sep)[:60]


def calculator_states(rng, count):
    states = []
    for _ in range(count):
        sep = rng.choice(SEPS)
        groups = [(rng.randint(0, 22), quantity_text(rng, sep), quantity_text(rng, sep))
                  for _ in range(5)]
        states.append((sep, groups))
    # every diameter, one bar a metre long, and the worked examples
    for di in range(23):
        for sep in SEPS:
            states.append((sep, [(di, "1", "1000")] + [(0, "0", "1000")] * 4))
            states.append((sep, [(di, "10", "12000")] * 5))
    return states


def fixed_cases(rng, count):
    """(value, p, d) with the value's size chosen so that the cut at
    min(p, e + d) digits falls inside its digits, often on a 5."""
    out = []
    while len(out) < count:
        p, d = rng.randint(2, 18), rng.randint(0, 18)
        e = rng.randint(-d - 1, p + 1)
        keep = max(min(p, e + d), 0)
        r = rng.random()
        if r < 0.4:  # a decimal ending in 5 right after the kept digits
            mant = str(rng.randint(10 ** max(keep - 1, 0), 10 ** max(keep, 1) - 1))
            mant = (mant + "5")[: keep + 1] if keep > 0 else "5"
            x = float("0.%se%d" % (mant, e))
            vals = neighbours(x, 1)
        elif r < 0.6:  # exactly d + 1 decimals, the last a 5: a tie at d
            vals = [(rng.randint(1, 2 ** rng.randint(1, 53)) | 1) / 2 ** (d + 1)]
        elif r < 0.8:  # nines that carry into a new digit
            x = float("0.%s%de%d" % ("9" * keep, rng.randint(0, 9), e))
            vals = neighbours(x, 1)
        else:
            vals = [rng.uniform(0.1, 1) * 10.0 ** e]
        for v in vals:
            out.append((v if rng.random() < 0.5 else -v, p, d))
    return out
