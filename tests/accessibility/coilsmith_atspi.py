"""Coilsmith through AT-SPI: design conditions found by their labels, the
frequency changed, the calculate button pressed, the primary turns and the
period read back; then a negative efficiency makes the message box speak."""
import sys

from atspi_client import alert_saying, check, find, names, press, run, start, text_of, type_into, wait_text

program = sys.argv[1]


def scenario():
    process, app = start(program, "Coilsmith")
    try:
        form = find(app, "frame", "反激式变压器设计  V1.0   作者：磁件设计组  联系：coilsmith@example.com")
        fields = names(form, "text")
        for label in ("输入最小交流电压：", "工作频率：", "效率：", "初级圈数：", "线股数："):
            check(label in fields, f'no field named "{label}" (fields: {fields})')

        frequency = find(form, "text", "工作频率：")
        check(text_of(frequency) == "65", f"the frequency shows {text_of(frequency)!r}")
        type_into(frequency, "20")
        press(find(form, "push button", "计算"))
        wait_text(find(form, "text", "工作周期："), "5E-5")
        wait_text(find(form, "text", "初级圈数："), "194.852941176471")

        type_into(find(form, "text", "效率："), "-0.86")
        press(find(form, "push button", "计算"))
        press(find(alert_saying(app, "sqrt: DOMAIN error"), "push button", "确定"))
        wait_text(find(form, "text", "初级线径："), "NAN")
    finally:
        process.kill()
        process.wait()


run(scenario)
