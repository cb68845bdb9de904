#pragma once

// The classes of the characters of NMEA text, for sentences, gateways' frames and options alike.

inline bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Of a sentence's address: a talker and a type, in upper-case letters and digits.
inline bool IsAddressCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || IsDecimalDigit(c);
}

// The value of a hexadecimal digit of either case, -1 for any other character.
inline int HexDigitValue(char c)
{
    if (IsDecimalDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
